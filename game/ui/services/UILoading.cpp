/*
 * An instant change sets the panel's visibility and touch directly, past the animator; otherwise
 * the animator does both.
 */
#include "game/ui/services/UILoading.h"

namespace tamzo::UI {

void UILoading::SetLoading(bool state, bool isInstant)
{
    if (isInstant) {
        if (_panel) {
            _panel->setVisible(state);
            _panel->setEnabled(state);
        }
        return;
    }
    if (!_animator)
        return;
    if (state)
        _animator->Open();
    else
        _animator->Close();
}

} // namespace tamzo::UI
