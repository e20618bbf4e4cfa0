#pragma once

#include "engine/platform/audio/AudioManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"

#include <QString>

namespace tamzo::UI {

/// Plays the sound of every button the moment a finger lands on it: the one place where presses meet
/// the audio. It sits in the global scene.
class ButtonSounds : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ButtonSounds(QObject* parent = nullptr)
        : Behaviour(parent)
    { }

    Engine::Inject<Engine::AudioManager> _audio {this, "audio"};

protected:
    void Start() override;

private:
    void Play(const QString& key);
};

} // namespace tamzo::UI
