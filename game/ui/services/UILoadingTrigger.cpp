/*
 * Passes requests on to the loading screen, with `_isInstant` deciding whether it animates.
 */
#include "game/ui/services/UILoadingTrigger.h"

namespace tamzo::UI {

void UILoadingTrigger::Start()
{
    if (_playOnStart)
        Trigger(true);
}

void UILoadingTrigger::Trigger(bool state)
{
    if (_loading)
        _loading->SetLoading(state, _isInstant);
}

} // namespace tamzo::UI
