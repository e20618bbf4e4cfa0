#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Behaviour.h"
#include "framework/animations/Motion.h"
#include "game/ui/effects/ParticleSystem.h"

#include <QPointF>
#include <QPointer>

namespace tamzo::UI {

/// Eases a particle system's emission toward a share of its range (the starving crumbs, a shower) and
/// hides it once it has stopped.
class ParticlesEmissionAnimator : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::UI::ParticleSystem* particleSystem MEMBER _particleSystem REQUIRED)
    /// Emission at amount 0 (x) and at amount 1 (y).
    Q_PROPERTY(QPointF emissionRange MEMBER _emissionRange)
    Q_PROPERTY(float timeInSeconds MEMBER _timeInSeconds)

public:
    explicit ParticlesEmissionAnimator(QObject* parent = nullptr);

    Q_INVOKABLE void Play(float amount);
    Q_INVOKABLE void Stop();

private:
    Animations::Motion _motion;
    Engine::Subscription _particlesToken;
    QPointer<ParticleSystem> _particleSystem;
    QPointF _emissionRange {0.0, 5.0};
    float _timeInSeconds = 1.0F;
};

} // namespace tamzo::UI
