/*
 * Derives clip names from the enum keys through Qt's meta-object data, so the spelling of a key
 * decides which file is loaded. LoadAll registers clips under the names that ClipName also gives
 * to the players, which keeps both sides matched.
 */
#include "game/ui/audio/AudioLibrary.h"

#include <QMetaEnum>

namespace tamzo::Audio {

namespace {
template <typename E> std::string NameOf(E value)
{
    // valueToKey answers null for a value that has no key; its number then serves as the name, so
    // 42 gives "42".
    const char* name = QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
    return name != nullptr ? name : std::to_string(static_cast<int>(value));
}

template <typename E> int LoadEvery(Engine::AudioManager& audio, const std::filesystem::path& folder)
{
    const auto meta = QMetaEnum::fromType<E>();
    int missing = 0;
    for (int i = 0; i < meta.keyCount(); ++i) {
        const auto key = static_cast<E>(meta.value(i));
        const auto name = AudioLibrary::ClipName(key);
        // The name may hold a folder: the track Homeless is registered as "music/Homeless" and
        // read from `music/Homeless.ogg` below the given folder.
        if (!audio.LoadClip(name, (folder / (name + ".ogg")).string()))
            ++missing;
    }
    return missing;
}
} // namespace

Engine::AudioChannel AudioLibrary::ChannelOf(AudioLibrarySounds sound)
{
    switch (sound) {
    case AudioLibrarySounds::Music:
        return Engine::AudioChannel::Music;
    case AudioLibrarySounds::Ambience:
    case AudioLibrarySounds::AmbienceNoises:
    case AudioLibrarySounds::AmbienceRare:
    case AudioLibrarySounds::Rain:
    case AudioLibrarySounds::Thunder:
        return Engine::AudioChannel::Voice;
    default:
        return Engine::AudioChannel::Sound;
    }
}

std::string AudioLibrary::ClipName(AudioLibrarySounds sound)
{
    return NameOf(sound);
}

std::string AudioLibrary::ClipName(AudioLibraryMusic music)
{
    return "music/" + NameOf(music);
}

int AudioLibrary::LoadAll(Engine::AudioManager& audio, const std::filesystem::path& soundsFolder)
{
    return LoadEvery<AudioLibrarySounds>(audio, soundsFolder)
        + LoadEvery<AudioLibraryMusic>(audio, soundsFolder);
}

} // namespace tamzo::Audio
