#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "framework/scenes/ScenesLoader.h"
#include "game/ui/effects/CircleTransition.h"
#include "game/ui/effects/FadeTransition.h"
#include "game/ui/effects/TransitionConfigBaseSO.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Gameplay {

/// Plays its transition settings on the shared circle or fade transition, whichever they are made for,
/// and reports the end. It can play itself when it starts.
class TransitionPlayerTrigger : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::UI::TransitionConfigBaseSO* transition MEMBER _transition)
    Q_PROPERTY(bool onStart MEMBER _onStart)
    /// With `onStart`: plays only when the scene follows another. The first scene of a run has nothing
    /// before it to wipe away, and shows and takes taps at once.
    Q_PROPERTY(bool afterScene MEMBER _afterScene)

public:
    using Engine::Behaviour::Behaviour;

    Q_INVOKABLE void Trigger();

    Engine::Inject<UI::CircleTransition> _circleTransition {this, "circleTransition"};
    Engine::Inject<UI::FadeTransition> _fadeTransition {this, "fadeTransition"};
    Engine::Inject<SceneManagment::ScenesLoader> _scenesLoader {this, "scenesLoader"};

signals:
    void end();

protected:
    void Start() override;

private:
    QPointer<UI::TransitionConfigBaseSO> _transition;
    bool _onStart = false;
    bool _afterScene = false;
};

} // namespace tamzo::Gameplay
