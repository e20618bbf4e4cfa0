/*
 * Plays the chosen track looped on the music channel with a fade-in, by itself at Start when
 * `_onStart` is set.
 */
#include "game/ui/audio/MusicPlayer.h"

#include "game/ui/audio/AudioLibrary.h"

namespace tamzo::Audio {

void MusicPlayer::Start()
{
    if (_onStart)
        Play();
}

void MusicPlayer::Play()
{
    if (!_audio)
        return;
    if (auto track = _audio->Play(AudioLibrary::ClipName(_music), Engine::AudioChannel::Music, true))
        track->StartFade(_startFade);
}

} // namespace tamzo::Audio
