#pragma once

#include "engine/platform/audio/AudioManager.h"
#include "game/model/config/AudioLibraryKeys.h"

#include <filesystem>
#include <string>

namespace tamzo::Audio {

/// Ties the library's keys to the audio manager: which channel a sound plays on, and under which name
/// its clip is loaded from `content/sounds/`.
class AudioLibrary
{
public:
    /// Music plays on the music channel, the city's ambience and weather on the voice channel, the rest
    /// on the sound channel.
    static Engine::AudioChannel ChannelOf(AudioLibrarySounds sound);
    static std::string ClipName(AudioLibrarySounds sound);
    static std::string ClipName(AudioLibraryMusic music);

    /// Loads every sound and music key from `soundsFolder`; answers how many keys had no readable file
    /// (each named in the log).
    static int LoadAll(Engine::AudioManager& audio, const std::filesystem::path& soundsFolder);
};

} // namespace tamzo::Audio
