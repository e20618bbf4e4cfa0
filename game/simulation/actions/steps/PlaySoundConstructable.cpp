/*
 * Starts one sound on the stored player and lets the sequence go on, whether or not there was a
 * player to use.
 */
#include "game/simulation/actions/steps/PlaySoundConstructable.h"

#include "engine/core/Log.h"
#include "game/ui/audio/SoundPlayer.h"

namespace tamzo::Gameplay {

void PlaySoundConstructable::Build(
    GameTriggersConstructor* constructor, AudioLibrarySounds sound, Audio::SoundPlayer* player)
{
    SetConstructor(constructor);
    _sound = sound;
    _player = player;
}

Engine::Task<bool> PlaySoundConstructable::Trigger()
{
    if (auto* player = SoundPlayer()) {
        player->ChangeSound(_sound);
        player->Play();
    } else {
        Engine::Log::Warning("PlaySoundConstructable: no sound player to play through");
    }
    co_return true;
}

Audio::SoundPlayer* PlaySoundConstructable::SoundPlayer() const
{
    // The cast needs the full SoundPlayer type, which the header only forward-declares. A player
    // that has been destroyed reads as null here.
    return qobject_cast<Audio::SoundPlayer*>(_player.data());
}

void PlaySoundConstructable::SetSoundPlayer(Audio::SoundPlayer* player)
{
    _player = player;
}

} // namespace tamzo::Gameplay
