#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "game/ui/audio/SoundPlayer.h"

#include <QPointF>
#include <QPointer>

namespace tamzo::Audio {

/// The city's ambience: a looped bed of noise, and now and then a passing noise or, rarely, a special one.
class AmbienceSystem : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    QML_ELEMENT
    Q_PROPERTY(tamzo::Audio::SoundPlayer* noiseLooped READ NoiseLooped WRITE SetNoiseLooped REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* noises READ Noises WRITE SetNoises REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* rareNoise READ RareNoise WRITE SetRareNoise REQUIRED)
    Q_PROPERTY(QPointF delay MEMBER _delay)
    Q_PROPERTY(float rareNoiseChance MEMBER _rareNoiseChance)

public:
    explicit AmbienceSystem(QObject* parent = nullptr)
        : Behaviour(parent)
    { }

    void Initialize() override;
    /// Starts one more noise loop; each call adds a loop.
    Q_INVOKABLE void StartAmbienceLoop();
    /// Lets the noise that is due after the current wait play, then ends every loop.
    Q_INVOKABLE void StopAmbienceLoop() { _isPlaying = false; }
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }

    [[nodiscard]] SoundPlayer* NoiseLooped() const { return _noiseLooped; }
    void SetNoiseLooped(SoundPlayer* player) { _noiseLooped = player; }
    [[nodiscard]] SoundPlayer* Noises() const { return _noises; }
    void SetNoises(SoundPlayer* player) { _noises = player; }
    [[nodiscard]] SoundPlayer* RareNoise() const { return _rareNoise; }
    void SetRareNoise(SoundPlayer* player) { _rareNoise = player; }

private:
    Engine::Task<void> NoiseLoop();

    bool _isPlaying = false;
    QPointer<SoundPlayer> _noiseLooped;
    QPointer<SoundPlayer> _noises;
    QPointer<SoundPlayer> _rareNoise;
    QPointF _delay;
    float _rareNoiseChance = 0.0F;
};

} // namespace tamzo::Audio
