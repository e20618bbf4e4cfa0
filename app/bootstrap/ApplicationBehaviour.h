#pragma once

#include "engine/platform/audio/AudioManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"

namespace tamzo::GameBehaviour {

/// The application's switches: the mixer's volumes and mutes, the engine's time scale, the frame rate
/// and the mouse cursor.
class ApplicationBehaviour : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Ambience is carried on the mixer's voice channel.
    enum class AudioType
    {
        Music = 0,
        Sound = 1,
        Ambience = 2
    };
    Q_ENUM(AudioType)

    /// How the cursor is held on a computer.
    enum class CursorLockMode
    {
        None = 0,
        Locked = 1,
        Confined = 2
    };
    Q_ENUM(CursorLockMode)

    using Behaviour::Behaviour;

    Q_INVOKABLE void SetAudioVolume(tamzo::GameBehaviour::ApplicationBehaviour::AudioType type, float value);
    /// Mutes or unmutes music, sound and ambience, in that order (around rewarded adverts).
    Q_INVOKABLE void MuteAllVolume(bool state);
    Q_INVOKABLE void MuteAudioVolume(tamzo::GameBehaviour::ApplicationBehaviour::AudioType type, bool state);
    Q_INVOKABLE void SetFPS(int value);
    /// The engine's time scale; at 0 the game clock and every wait of scaled time stand still.
    Q_INVOKABLE void SetTimeScale(float scale);
    /// On a computer: locks a free cursor, frees a locked one.
    Q_INVOKABLE void ToggleCursor();
    Q_INVOKABLE void SetCursorMode(tamzo::GameBehaviour::ApplicationBehaviour::CursorLockMode mode);

    Engine::Inject<Engine::AudioManager> _audio {this, "audio"};

protected:
    void Start() override;

private:
    static bool ChannelOf(AudioType type, Engine::AudioChannel& channel);

    CursorLockMode _cursorMode = CursorLockMode::None;
};

} // namespace tamzo::GameBehaviour
