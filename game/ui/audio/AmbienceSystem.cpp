/*
 * Starts the looped bed and a coroutine that waits a random time between the two parts of
 * `_delay`, plays one noise and repeats while the shared `_isPlaying` flag holds.
 */
#include "game/ui/audio/AmbienceSystem.h"

#include "engine/core/Random.h"

namespace tamzo::Audio {

void AmbienceSystem::Initialize()
{
    if (_noiseLooped)
        _noiseLooped->Play();
    StartAmbienceLoop();
}

void AmbienceSystem::StartAmbienceLoop()
{
    Engine::Spawn(*this, NoiseLoop());
}

Engine::Task<void> AmbienceSystem::NoiseLoop()
{
    _isPlaying = true;
    while (_isPlaying) {
        auto& random = Engine::Random::Shared();
        const float wait = random.Range(static_cast<float>(_delay.x()), static_cast<float>(_delay.y()));
        co_await Engine::Delay(wait);
        const float r = random.Range(0.0F, 1.0F);
        // With a chance of 0.1, a draw of 0.05 picks the rare noise and 0.1 the usual one.
        SoundPlayer* player = r >= _rareNoiseChance ? _noises.data() : _rareNoise.data();
        if (player != nullptr)
            player->Play();
        if (wait <= 0.0F)
            co_await Engine::NextFrame(); // a zero delay would otherwise never let the frame end
    }
}

} // namespace tamzo::Audio
