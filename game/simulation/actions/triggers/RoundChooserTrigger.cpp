/*
 * Packs the authored settings into a request for the injected dial and sorts its reply into two
 * signals. The result's flag picks the signal, and the value is sent either way, so listeners to
 * badResult also learn the number.
 */
#include "game/simulation/actions/triggers/RoundChooserTrigger.h"

#include "engine/core/Log.h"
#include "game/ui/widgets/Texts.h"

namespace tamzo::Gameplay {

void RoundChooserTrigger::Trigger()
{
    if (!_roundChooser) {
        Engine::Log::Warning("RoundChooserTrigger: no dial to open");
        return;
    }
    RoundChooser::RoundChooserData data;
    data.IsApproximate = _isApproximate;
    data.FormatAs = _format;
    data.Range = _range;
    data.ActionText = UI::Text(_actionText);
    _roundChooser->Open(data,
        Engine::Callback<RoundChooser::RoundChooserResult>(
            this, [this](RoundChooser::RoundChooserResult result) {
                if (result.Result)
                    emit goodResult(result.Value);
                else
                    emit badResult(result.Value);
            }));
}

} // namespace tamzo::Gameplay
