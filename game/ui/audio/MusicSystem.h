#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "game/ui/audio/SoundPlayer.h"

#include <QPointF>
#include <QPointer>

#include <optional>

namespace tamzo::Audio {

/// The game scene's music: the tune, then a random pause, then the tune again, until stopped.
class MusicSystem : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    QML_ELEMENT
    Q_PROPERTY(tamzo::Audio::SoundPlayer* music READ Music WRITE SetMusic REQUIRED)
    Q_PROPERTY(QPointF delay MEMBER _delay)

public:
    explicit MusicSystem(QObject* parent = nullptr)
        : Behaviour(parent)
    { }
    ~MusicSystem() override { StopMusicLoop(); }

    void Initialize() override { StartMusicLoop(); }
    /// Starts the loop once in the component's life; a stopped loop is not started again.
    Q_INVOKABLE void StartMusicLoop();
    Q_INVOKABLE void StopMusicLoop();
    [[nodiscard]] bool IsLooping() const
    {
        return _cancellationToken.has_value() && _cancellationToken->Valid();
    }

    [[nodiscard]] SoundPlayer* Music() const { return _music; }
    void SetMusic(SoundPlayer* music) { _music = music; }

private:
    Engine::Task<void> Loop();

    // The running loop stands for the cancellation source: destroying it cancels every wait at once.
    std::optional<Engine::Task<void>> _cancellationToken;
    QPointer<SoundPlayer> _music;
    QPointF _delay;
};

} // namespace tamzo::Audio
