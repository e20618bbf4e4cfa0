#include "game/ui/audio/MusicSystem.h"

#include "engine/core/Random.h"

namespace tamzo::Audio {

void MusicSystem::StartMusicLoop()
{
    if (_cancellationToken.has_value())
        return;
    _cancellationToken.emplace(Loop());
}

void MusicSystem::StopMusicLoop()
{
    if (_cancellationToken.has_value())
        *_cancellationToken = Engine::Task<void> {};
}

Engine::Task<void> MusicSystem::Loop()
{
    while (true) {
        double length = 0.0;
        if (_music) {
            if (const auto playing = _music->PlayAndGetHelper())
                length = playing->Clip()->Length();
        }
        co_await Engine::Delay(length);
        const float pause
            = Engine::Random::Shared().Range(static_cast<float>(_delay.x()), static_cast<float>(_delay.y()));
        co_await Engine::Delay(pause);
        // A loop whose player is muted has no clip to wait for; a frame between tries keeps it from spinning.
        if (length <= 0.0 && pause <= 0.0F)
            co_await Engine::NextFrame();
    }
}

} // namespace tamzo::Audio
