/*
 * Tweens a particle system's emission from its current rate to a point in the range, so a replay
 * midway carries on without a jump. Stop is a play to amount 0 plus a timed hide.
 */
#include "game/ui/effects/ParticlesEmissionAnimator.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Tween.h"

#include <algorithm>

namespace tamzo::UI {

ParticlesEmissionAnimator::ParticlesEmissionAnimator(QObject* parent)
    : Behaviour(parent)
{ }

void ParticlesEmissionAnimator::Play(float amount)
{
    // Otherwise a hide left by an earlier Stop would blank the system shown here.
    _particlesToken.Dispose();
    if (!_particleSystem)
        return;
    _particleSystem->setVisible(true);
    const auto from = static_cast<float>(_particleSystem->EmissionRate());
    // With the default range, amount 0.5 gives 2.5 and anything above 1 gives 5.
    const auto to = static_cast<float>(
        _emissionRange.x() + std::clamp(amount, 0.0F, 1.0F) * (_emissionRange.y() - _emissionRange.x()));
    QPointer<ParticleSystem> system = _particleSystem;
    _motion.Start(
        _timeInSeconds, Engine::Ease::OutSine, Engine::Clock::Scaled,
        [system, from, to](float t) {
            if (system)
                system->SetEmissionRate(Engine::Lerp(from, to, t));
        },
        nullptr);
}

void ParticlesEmissionAnimator::Stop()
{
    Play(0.0F);
    // Must follow Play, which disposes this token.
    _particlesToken = Engine::FrameLoop::Current().After(_timeInSeconds, Engine::Clock::Scaled, [this] {
        if (_particleSystem)
            _particleSystem->setVisible(false);
    });
}

} // namespace tamzo::UI
