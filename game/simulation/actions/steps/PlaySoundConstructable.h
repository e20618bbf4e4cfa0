/*
 * Holds a sound and a link to the player that Trigger plays it through, filled by Build from C++
 * or by the QML properties. The sound passes to and from QML as a plain int and is cast back to
 * the enum.
 */
#pragma once

#include "game/model/config/AudioLibraryKeys.h"
#include "game/simulation/actions/Constructable.h"

#include <QPointer>

namespace tamzo::Audio {
class SoundPlayer;
}

namespace tamzo::Gameplay {

/// Plays one sound through a scene's sound player.
class PlaySoundConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/ui/audio/SoundPlayer.h")
    /// An `AudioLibrarySounds` number.
    Q_PROPERTY(int sound READ SoundNumber WRITE SetSoundNumber)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* player READ SoundPlayer WRITE SetSoundPlayer REQUIRED)

public:
    using AudioLibrarySounds = GameData::AudioLibraryKeys::AudioLibrarySounds;

    using Constructable::Constructable;

    void Build(GameTriggersConstructor* constructor, AudioLibrarySounds sound, Audio::SoundPlayer* player);

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override { return {}; }

    [[nodiscard]] int SoundNumber() const { return static_cast<int>(_sound); }
    void SetSoundNumber(int sound) { _sound = static_cast<AudioLibrarySounds>(sound); }
    [[nodiscard]] Audio::SoundPlayer* SoundPlayer() const;
    void SetSoundPlayer(Audio::SoundPlayer* player);

private:
    AudioLibrarySounds _sound {};
    // Kept as a QObject because SoundPlayer is an incomplete type here; the getter casts it back.
    // The step does not own the player, and the pointer turns null when the player is destroyed.
    QPointer<QObject> _player;
};

} // namespace tamzo::Gameplay
