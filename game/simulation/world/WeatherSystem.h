#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/config/SeasonsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/simulation/world/PrecipitationSettings.h"
#include "game/ui/audio/SoundPlayer.h"
#include "game/ui/effects/ParticleSystem.h"

#include <QPoint>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace tamzo::Gameplay {

/// Keeps the weather forecast moving, rolls today's precipitation window, makes today's weather a
/// per-minute source of the character's attributes (rain and snow reduced by rain protection), and shows
/// the precipitation with particles, a vignette, thunder and an ambience sound while the window lasts.
class WeatherSystem : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_PROPERTY(QQmlListProperty<tamzo::Gameplay::PrecipitationSettings> precipitationConfigs READ
            PrecipitationConfigs)
    Q_PROPERTY(QObject* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(QQuickItem* weatherVignette MEMBER _weatherVignette REQUIRED)
    Q_PROPERTY(tamzo::UI::ParticleSystem* precipitationParticles MEMBER _precipitationParticles REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* lightningSoundPlayer MEMBER _lightningSoundPlayer REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* ambienceSoundPlayer MEMBER _ambienceSoundPlayer REQUIRED)
    Q_PROPERTY(float ambienceFadeTime MEMBER _ambienceFadeTime)
    /// Whole seconds between two thunders, from x (included) to y (excluded).
    Q_PROPERTY(QPoint lightningDelayInSecondsRange MEMBER _lightningDelayInSecondsRange)

public:
    using PrecipitationSettings = Gameplay::PrecipitationSettings;
    using WeatherType = GameData::WeatherSO::WeatherType;
    using PrecipitationType = GameData::WeatherSO::PrecipitationType;
    /// The forecast a slot without one starts with.
    static constexpr int EMPTY_FORECAST_DAYS = 4;
    /// Seconds over which the particles grow in and die down.
    static constexpr double EMISSION_SECONDS = 5.0;

    using Engine::Behaviour::Behaviour;

    void Initialize() override;
    /// Makes today's weather the `Weather` source of the attributes again (the character inventory calls
    /// this when rain protection is put on or taken off).
    Q_INVOKABLE void UpdatePerMinute();

    [[nodiscard]] bool IsPrecipitationShown() const { return _precipitationActive; }

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<const GameData::SeasonsDictSO> _seasonsDict {this, "seasonsDict"};
    Engine::Inject<const GameData::ItemsDictSO> _itemsDictSO {this, "itemsDictSO"};

private:
    void OnTimeChanged(int time);
    void OnWeatherChanged(std::size_t oldIndex, std::size_t newIndex);
    void OnDayNumberChanged();
    void StartPrecipitation();
    void StopPrecipitation();
    Engine::Task<void> LightningLoop();
    Engine::Task<void> StopAmbienceAfterDelay(std::shared_ptr<Engine::AudioSource> channel, double delay);
    void PlayEmissionRateOverTimeAnimation(float from, float to, double duration);

    /// Today's weather as the season brings it; none without a forecast or without the asset.
    [[nodiscard]] const GameData::WeatherSO* TodaysWeather() const;
    [[nodiscard]] const GameData::SeasonSO* CurrentSeason() const;
    [[nodiscard]] const PrecipitationSettings* SettingsOf(PrecipitationType type) const;
    /// 1 minus the rain protection of the worn accessories.
    [[nodiscard]] float WeatherDebuff() const;

    QQmlListProperty<PrecipitationSettings> PrecipitationConfigs();

    bool _precipitationActive = false;
    Engine::Lifetime _lightningToken;
    Engine::Lifetime _motion;
    std::shared_ptr<Engine::AudioSource> _ambienceChannel;
    std::vector<QPointer<PrecipitationSettings>> _precipitationConfigs;
    QPointer<QObject> _panelAnimator;
    QPointer<QQuickItem> _weatherVignette;
    QPointer<UI::ParticleSystem> _precipitationParticles;
    QPointer<Audio::SoundPlayer> _lightningSoundPlayer;
    QPointer<Audio::SoundPlayer> _ambienceSoundPlayer;
    float _ambienceFadeTime = 1.0F;
    QPoint _lightningDelayInSecondsRange {5, 15};
};

} // namespace tamzo::Gameplay
