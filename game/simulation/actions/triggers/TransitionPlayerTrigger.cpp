/*
 * Picks the transition player by the concrete class of the settings object and passes the player a
 * callback that emits end.
 */
#include "game/simulation/actions/triggers/TransitionPlayerTrigger.h"

#include "game/ui/effects/CircleTransitionConfigSO.h"
#include "game/ui/effects/FadeTransitionConfigSO.h"

namespace tamzo::Gameplay {

void TransitionPlayerTrigger::Start()
{
    if (!_onStart)
        return;
    // With no scene before this one, end is emitted without playing, so listeners waiting for it
    // still go on. If no loader is injected, the transition plays.
    if (_afterScene && _scenesLoader && _scenesLoader->ScenesMade() <= 1) {
        emit end();
        return;
    }
    Trigger();
}

void TransitionPlayerTrigger::Trigger()
{
    if (!_transition)
        return;
    Engine::Callback<> onEnd(this, [this] { emit end(); });
    if (qobject_cast<UI::CircleTransitionConfigSO*>(_transition.data())) {
        if (_circleTransition)
            _circleTransition->PlayTransition(_transition, onEnd, false);
    } else if (qobject_cast<UI::FadeTransitionConfigSO*>(_transition.data())) {
        if (_fadeTransition)
            _fadeTransition->PlayTransition(_transition, onEnd, false);
    }
}

} // namespace tamzo::Gameplay
