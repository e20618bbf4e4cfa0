/*
 * Passes the press state to the injected Holdable: true starts a hold and false cancels it, with
 * callbacks that re-emit the outcome as signals.
 */
#include "game/simulation/actions/triggers/HoldableTrigger.h"

namespace tamzo::Gameplay {

void HoldableTrigger::Trigger(bool state)
{
    if (!_holdable)
        return;
    if (state) {
        _holdable->SetHoldable(_maxDistance, _color, _timeInSeconds,
            Engine::Callback<>(this, [this] { emit holdableComplete(); }),
            Engine::Callback<>(this, [this] { emit holdableFailed(); }));
    } else {
        _holdable->CancelHoldable();
    }
}

} // namespace tamzo::Gameplay
