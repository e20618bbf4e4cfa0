#pragma once

#include "engine/platform/audio/AudioManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/model/config/AudioLibraryKeys.h"

namespace tamzo::Audio {

/// Starts one music track with a fade-in; the track loops until the music is stopped.
class MusicPlayer : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::GameData::AudioLibraryKeys::AudioLibraryMusic music MEMBER _music)
    Q_PROPERTY(bool onStart MEMBER _onStart)
    Q_PROPERTY(float startFade MEMBER _startFade)

public:
    explicit MusicPlayer(QObject* parent = nullptr)
        : Behaviour(parent)
    { }

    Q_INVOKABLE void Play();

    Engine::Inject<Engine::AudioManager> _audio {this, "audio"};

protected:
    void Start() override;

private:
    AudioLibraryMusic _music = AudioLibraryMusic::Homeless;
    bool _onStart = false;
    float _startFade = 0.0F;
};

} // namespace tamzo::Audio
