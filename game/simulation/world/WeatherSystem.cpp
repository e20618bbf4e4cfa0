/*
 * Moves the forecast on at each new day, turns today's weather into attribute rates for the
 * player, and runs the precipitation effects. Entry 0 of `World->Weathers` is today. A forecast
 * change that touches entry 0, and the start and end of the precipitation window, all lead to
 * `UpdatePerMinute`. Each clock change compares the window with `_precipitationActive` and starts
 * or stops the effects when the two differ. `Initialize` has to find the slot and its world first,
 * because the time and day handlers use them unchecked.
 */
#include "game/simulation/world/WeatherSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/platform/audio/AudioManager.h"
#include "game/model/config/Enums.h"
#include "game/simulation/ScenePanel.h"

#include <QSizeF>

namespace tamzo::Gameplay {

namespace {
using AttributeType = Attributable::AttributeType;
constexpr float DEGREES_TO_RADIANS = 0.017453292F;

using ConfigList = QQmlListProperty<PrecipitationSettings>;
using Configs = std::vector<QPointer<PrecipitationSettings>>;
// The cast holds only because `PrecipitationConfigs` stores the address of a `Configs` vector in
// `data`; the two have to change together.
Configs& Of(ConfigList* list)
{
    return *static_cast<Configs*>(list->data);
}
} // namespace

void WeatherSystem::Initialize()
{
    if (!_save || !_save->World || !_save->Player) {
        Engine::Log::Error("WeatherSystem: no game slot to follow");
        return;
    }
    auto& world = *_save->World;
    // A slot without a forecast (a blank game) gets sunny days, so that every rule has a today.
    if (world.Weathers.Empty()) {
        // Filled before the subscriptions below, so these additions do not reach
        // `OnWeatherChanged`.
        for (int day = 0; day < EMPTY_FORECAST_DAYS; ++day)
            world.Weathers.Add(WeatherType::Sunny);
    }
    world.Time().Subscribe(this, &WeatherSystem::OnTimeChanged);
    world.Weathers.Added.Subscribe(
        this, [this](const auto& change) { OnWeatherChanged(change.Index, change.Index); });
    world.Weathers.Removed.Subscribe(
        this, [this](const auto& change) { OnWeatherChanged(change.Index, change.Index); });
    world.Weathers.Replaced.Subscribe(
        this, [this](const auto& change) { OnWeatherChanged(change.Index, change.Index); });
    world.Weathers.Moved.Subscribe(
        this, [this](const auto& change) { OnWeatherChanged(change.OldIndex, change.NewIndex); });
    // A reset carries no index, so it is passed on as a change of today.
    world.Weathers.Reset.Subscribe(this, [this] { OnWeatherChanged(0, 0); });
    // The first value delivered is skipped, so that subscribing does not use up a day of the
    // forecast.
    world.DayNumber.Skip(1).Subscribe(this, &WeatherSystem::OnDayNumberChanged);
    UpdatePerMinute();
}

const GameData::SeasonSO* WeatherSystem::CurrentSeason() const
{
    if (!_seasonsDict || !_save || !_save->World)
        return nullptr;
    const auto it = _seasonsDict->Seasons.find(_save->World->Season.Value());
    return it == _seasonsDict->Seasons.end() ? nullptr : &it->second;
}

const GameData::WeatherSO* WeatherSystem::TodaysWeather() const
{
    const auto* season = CurrentSeason();
    // A season that was found means `CurrentSeason` has already checked the slot and its world.
    if (!season || _save->World->Weathers.Empty())
        return nullptr;
    const auto it = season->Weathers.find(_save->World->Weathers[0]);
    return it == season->Weathers.end() ? nullptr : &it->second;
}

const PrecipitationSettings* WeatherSystem::SettingsOf(PrecipitationType type) const
{
    for (const auto& settings : _precipitationConfigs) {
        if (settings && settings->Precipitation == type)
            return settings;
    }
    return nullptr;
}

float WeatherSystem::WeatherDebuff() const
{
    if (!_itemsDictSO)
        return 1.0F;
    // The player is not checked here; `UpdatePerMinute` does that before calling. With a
    // protection of 0.25 the factor is 0.75, and a rate of -0.4 becomes -0.3.
    return 1.0F
        - _itemsDictSO->GetModificatorValue(
            _save->Player->Inventory->Accessories.Items(), GameData::ItemSO::ModificatorType::RainProtecton);
}

void WeatherSystem::UpdatePerMinute()
{
    if (!_save || !_save->World || !_save->Player)
        return;
    Attributable::AttributeValues rates;
    // Starting each attribute at 0 means that attributes the weather does not touch are handed
    // over as 0, and so is everything when no weather asset is found.
    for (const auto type : GameData::Enums::Values<AttributeType>())
        rates[type] = 0.0F;
    const auto& world = *_save->World;
    const auto* season = CurrentSeason();
    const auto* today = TodaysWeather();
    if (season && today) {
        const auto type = world.Weathers[0];
        if (type == WeatherType::Precipitation || type == WeatherType::HeavyPrecipitation) {
            // A rainy day has its own rates only inside the precipitation window. In its other
            // hours the season's foggy weather applies, without the rain protection factor.
            if (world.IsPrecipitationComing()) {
                const float debuff = WeatherDebuff();
                for (const auto& [attribute, rate] : today->Attributes)
                    rates[attribute] += rate * debuff;
            } else if (const auto fog = season->Weathers.find(WeatherType::Foggy);
                       fog != season->Weathers.end()) {
                for (const auto& [attribute, rate] : fog->second.Attributes)
                    rates[attribute] += rate;
            } else {
                Engine::Log::Error("WeatherSystem: the season has no fog for the hours without rain");
            }
        } else {
            for (const auto& [attribute, rate] : today->Attributes)
                rates[attribute] += rate;
        }
    } else if (!world.Weathers.Empty()) {
        Engine::Log::Error("WeatherSystem: the season has no asset for today's weather "
            + GameData::Enums::ToText(world.Weathers[0]));
    }
    _save->Player->SetAttributesPerMinuteDictionary(Attribute::PerMinuteSource::Weather, rates);
}

void WeatherSystem::OnWeatherChanged(std::size_t oldIndex, std::size_t newIndex)
{
    // Only entry 0 affects the rates: a move from 2 to 0 recomputes them, a move from 3 to 1 does
    // not.
    if (oldIndex == 0 || newIndex == 0)
        UpdatePerMinute();
}

void WeatherSystem::OnDayNumberChanged()
{
    auto& world = *_save->World;
    const auto* season = CurrentSeason();
    if (!season || season->Weathers.empty()) {
        Engine::Log::Error("WeatherSystem: the season has no weathers to forecast");
        return;
    }
    // The upper bound is excluded, so 4 weathers give a position from 0 to 3 and the iterator
    // stays before the end. The empty map was ruled out above.
    const int position = Engine::Random::Shared().Range(0, static_cast<int>(season->Weathers.size()));
    const auto drawn = (season->Weathers.begin() + position)->first;
    if (!world.Weathers.Empty())
        world.Weathers.RemoveAt(0);
    world.Weathers.Add(drawn);

    // Clears the previous day's window; a day without precipitation keeps -1, -1.
    world.PrecipitationTime = {-1, -1};
    if (const auto* today = TodaysWeather(); today && today->Precipitation != PrecipitationType::None) {
        // Both values of the range bound the length, but only the second bounds the start. With
        // 120 and 300, a start of 45 and a length of 200 give the window 45 to 245.
        const auto [a, b] = today->PrecipitationRange;
        const int start = Engine::Random::Shared().Range(0, b);
        const int length = Engine::Random::Shared().Range(a, b);
        world.PrecipitationTime = {start, start + length};
    }
}

void WeatherSystem::OnTimeChanged(int)
{
    // The flag makes this act on the edges of the window, not on every clock change inside it.
    const bool inside = _save->World->IsPrecipitationComing();
    if (inside && !_precipitationActive)
        StartPrecipitation();
    else if (!inside && _precipitationActive)
        StopPrecipitation();
}

void WeatherSystem::StartPrecipitation()
{
    const auto* today = TodaysWeather();
    if (!today || today->Precipitation == PrecipitationType::None)
        return;
    UpdatePerMinute();
    // Set before the look is searched for, so a missing look is logged once per window and
    // `StopPrecipitation` still closes the panel.
    _precipitationActive = true;
    ScenePanel::Open(_panelAnimator);

    const auto* settings = SettingsOf(today->Precipitation);
    if (!settings) {
        Engine::Log::Error(
            "WeatherSystem: no look for the precipitation " + GameData::Enums::ToText(today->Precipitation));
        return;
    }
    if (_precipitationParticles) {
        auto& particles = *_precipitationParticles;
        particles.setRotation(settings->TransformRotationZ);
        // The item's own rotation is in degrees, but this property gets radians: 90 becomes about
        // 1.57.
        particles.setProperty("startRotation", settings->StartRotation * DEGREES_TO_RADIANS);
        particles.setProperty("simulationSpeed", settings->SimulationSpeed);
        particles.SetStartColor(settings->ParticleColor);
        particles.SetStartSize(QSizeF(settings->StartSize.x(), settings->StartSize.y()));
        particles.setProperty("startLifetime", settings->StartLifetime);
        particles.SetSprite(settings->Sprite);
    }
    if (_weatherVignette)
        _weatherVignette->setProperty("color", settings->VignetteColor);
    // The loop has no end of its own; clearing `_lightningToken` in `StopPrecipitation` ends it.
    if (settings->LightningEffect)
        Engine::Spawn(_lightningToken, LightningLoop());
    if (settings->HasAmbienceSound && _ambienceSoundPlayer) {
        _ambienceSoundPlayer->ChangeSound(settings->AmbienceSound);
        _ambienceChannel = _ambienceSoundPlayer->PlayAndGetHelper();
        if (_ambienceChannel)
            _ambienceChannel->StartFade(_ambienceFadeTime);
    }
    PlayEmissionRateOverTimeAnimation(0.0F, settings->EmissionRateOverTime, EMISSION_SECONDS);
}

void WeatherSystem::StopPrecipitation()
{
    if (!_precipitationActive)
        return;
    UpdatePerMinute();
    ScenePanel::Close(_panelAnimator);
    _precipitationActive = false;
    _lightningToken.Clear();
    // The exchange hands the channel to the fade-out task and empties the member, so precipitation
    // that starts during the fade can keep its own channel there.
    if (_ambienceChannel)
        Engine::Spawn(
            *this, StopAmbienceAfterDelay(std::exchange(_ambienceChannel, nullptr), _ambienceFadeTime));
    // Starts from the rate reached so far, so stopping during the growth does not make the
    // particles jump.
    const float current
        = _precipitationParticles ? static_cast<float>(_precipitationParticles->EmissionRate()) : 0.0F;
    PlayEmissionRateOverTimeAnimation(current, 0.0F, EMISSION_SECONDS);
}

Engine::Task<void> WeatherSystem::LightningLoop()
{
    for (;;) {
        // The wait comes first, so there is no thunder at the very start, and each round draws a
        // new delay.
        co_await Engine::Delay(Engine::Random::Shared().Range(
            _lightningDelayInSecondsRange.x(), _lightningDelayInSecondsRange.y()));
        if (_lightningSoundPlayer)
            _lightningSoundPlayer->Play();
    }
}

Engine::Task<void> WeatherSystem::StopAmbienceAfterDelay(
    std::shared_ptr<Engine::AudioSource> channel, double delay)
{
    if (!channel)
        co_return;
    channel->StartFadeOut(_ambienceFadeTime);
    // The task's own shared pointer keeps the channel alive through the wait, which the caller
    // sets to the fade time so that the stop follows the fade.
    co_await Engine::Delay(delay);
    channel->Stop();
}

void WeatherSystem::PlayEmissionRateOverTimeAnimation(float from, float to, double duration)
{
    // Ends the previous animation, so that growing and dying down never set the rate against each
    // other.
    _motion.Clear();
    Engine::Spawn(_motion,
        Engine::Tween(duration, Engine::Ease::OutSine,
            [particles = QPointer<UI::ParticleSystem>(_precipitationParticles), from, to](float t) {
                if (particles)
                    particles->SetEmissionRate(Engine::Lerp(from, to, t));
            }));
}

ConfigList WeatherSystem::PrecipitationConfigs()
{
    // The QML list works directly on the member vector. Entries are weak pointers, so a destroyed
    // one reads as null and `SettingsOf` skips it.
    return {this, &_precipitationConfigs,
        [](ConfigList* list, PrecipitationSettings* settings) { Of(list).emplace_back(settings); },
        [](ConfigList* list) { return static_cast<qsizetype>(Of(list).size()); },
        [](ConfigList* list, qsizetype index) { return Of(list).at(static_cast<std::size_t>(index)).data(); },
        [](ConfigList* list) { Of(list).clear(); }};
}

} // namespace tamzo::Gameplay
