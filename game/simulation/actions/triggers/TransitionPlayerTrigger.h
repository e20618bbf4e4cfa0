#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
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

public:
    using Engine::Behaviour::Behaviour;

    Q_INVOKABLE void Trigger();

    Engine::Inject<UI::CircleTransition> _circleTransition {this, "circleTransition"};
    Engine::Inject<UI::FadeTransition> _fadeTransition {this, "fadeTransition"};

signals:
    void end();

protected:
    void Start() override;

private:
    QPointer<UI::TransitionConfigBaseSO> _transition;
    bool _onStart = false;
};

} // namespace tamzo::Gameplay
