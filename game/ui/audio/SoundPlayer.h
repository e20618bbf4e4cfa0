#pragma once

#include "engine/platform/audio/AudioManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/model/config/AudioLibraryKeys.h"

#include <QPointer>
#include <QQuickItem>
#include <QVector3D>

#include <memory>

namespace tamzo::Audio {

/// Plays one library sound for the scene or for game code: plainly, at a target, or following it.
class SoundPlayer : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::GameData::AudioLibraryKeys::AudioLibrarySounds sound MEMBER _sound)
    Q_PROPERTY(bool onStart MEMBER _onStart)
    Q_PROPERTY(bool isAttached MEMBER _isAttached)
    Q_PROPERTY(QQuickItem* playTarget READ GetPlayTarget WRITE SetPlayTarget)
    Q_PROPERTY(QVector3D playOffset MEMBER PlayOffset)
    Q_PROPERTY(bool mute MEMBER Mute)

public:
    explicit SoundPlayer(QObject* parent = nullptr)
        : Behaviour(parent)
    { }

    /// Plays the sound and answers what plays, or null when muted (or when the sound has no clip).
    std::shared_ptr<Engine::AudioSource> PlayAndGetHelper();
    Q_INVOKABLE void Play() { PlayAndGetHelper(); }
    Q_INVOKABLE void ChangeSound(tamzo::GameData::AudioLibraryKeys::AudioLibrarySounds sound)
    {
        _sound = sound;
    }

    /// The target's world position plus the offset; the offset alone without a target.
    [[nodiscard]] QVector3D TargetPosition() const;
    [[nodiscard]] AudioLibrarySounds Sound() const { return _sound; }
    [[nodiscard]] QQuickItem* GetPlayTarget() const { return PlayTarget; }
    void SetPlayTarget(QQuickItem* target) { PlayTarget = target; }

    QPointer<QQuickItem> PlayTarget;
    QVector3D PlayOffset;
    bool Mute = false;

    Engine::Inject<Engine::AudioManager> _audio {this, "audio"};

protected:
    void Start() override;

private:
    AudioLibrarySounds _sound = AudioLibrarySounds::Ambience;
    bool _onStart = false;
    bool _isAttached = false;
};

} // namespace tamzo::Audio
