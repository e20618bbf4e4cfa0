/*
 * Reacts to two things in the saved world: the day number and the weather forecast. Initialize
 * subscribes to both, and they run separately: UpdateNewDay fills in the number and the tier,
 * while the weather picture is set only by changes to the forecast. UpdateNewDay calls Add on the
 * time handler and opens the screen; Close calls Pop and closes it, so the two belong together.
 */
#include "game/simulation/world/NewDay.h"

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsNames.h"
#include "engine/platform/AnalyticsParameter.h"
#include "game/simulation/ScenePanel.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"
#include "game/ui/widgets/Labels.h"

#include <QVariantMap>

namespace tamzo::Gameplay {

namespace {
/// The days that are reported to analytics.
constexpr int LAST_REPORTED_DAY = 100;

// Text with a colon, such as "qrc:/a.svg", is taken as a complete URL; anything else, such as
// "ui/tier-street.svg", goes through ArtUrl. Empty text gives an empty URL.
QUrl SpriteUrl(const QString& text)
{
    if (text.isEmpty())
        return {};
    if (text.contains(QLatin1Char(':')))
        return QUrl(text);
    return UI::ArtUrl(text.toStdString());
}
} // namespace

void NewDay::Initialize()
{
    if (!_save || !_save->World) {
        Engine::Log::Error("NewDay: no game slot to follow");
        return;
    }
    auto& world = *_save->World;
    // Skip(1) drops the first value delivered, so UpdateNewDay runs only for those that follow.
    world.DayNumber.Skip(1).Subscribe(this, &NewDay::UpdateNewDay);
    world.Weathers.Added.Subscribe(
        this, [this](const auto& change) { OnWeathersChanged(change.Index, change.Index); });
    world.Weathers.Removed.Subscribe(
        this, [this](const auto& change) { OnWeathersChanged(change.Index, change.Index); });
    world.Weathers.Replaced.Subscribe(
        this, [this](const auto& change) { OnWeathersChanged(change.Index, change.Index); });
    world.Weathers.Moved.Subscribe(
        this, [this](const auto& change) { OnWeathersChanged(change.OldIndex, change.NewIndex); });
    // A reset carries no index; passing 0 makes it count as a change of today's entry.
    world.Weathers.Reset.Subscribe(this, [this] { OnWeathersChanged(0, 0); });
}

void NewDay::UpdateNewDay(int day)
{
    if (_saveManager)
        _saveManager->SaveSlot(_save.Shared());
    // Both ends are included: days 0 and 100 are reported, 101 is not.
    if (day >= 0 && day <= LAST_REPORTED_DAY) {
        if (auto* sender = AnalyticsSender())
            sender->Send("new_day", Engine::AnalyticsParameter(Engine::AnalyticsNames::ParameterValue, day));
    }
    if (_timeHandler)
        _timeHandler->Add(0.0F);
    ScenePanel::Open(_newDayAnimator);
    UI::SetText(_dayCountTmp, QString::number(day));

    // The first match wins and the upper end is excluded. With ranges 0 to 7 and 7 to 30, day 7
    // fails the first test and takes the second tier. If no tier matches, the earlier look stays.
    for (const auto& prestige : _prestiges) {
        const auto reached = static_cast<float>(day);
        if (prestige.RangeX <= reached && reached < prestige.RangeY) {
            if (_dayCountTmp)
                _dayCountTmp->setProperty("color", prestige.TextColor);
            UI::SetSprite(_prestigeImage, prestige.Sprite);
            if (_prestigeImage) {
                _prestigeImage->setProperty("color", prestige.ImageColor);
                // A tier authored without an imageMaterial key has an invalid value here, and the
                // image keeps the material it has.
                if (prestige.ImageMaterial.isValid())
                    _prestigeImage->setProperty("material", prestige.ImageMaterial);
            }
            break;
        }
    }
}

void NewDay::Close()
{
    if (_timeHandler)
        _timeHandler->Pop(objectName().toStdString());
    ScenePanel::Close(_newDayAnimator);
}

// A move from 0 to 2 or from 2 to 0 changes today's weather; a move from 3 to 1 does not.
void NewDay::OnWeathersChanged(std::size_t oldIndex, std::size_t newIndex)
{
    if (oldIndex == 0 || newIndex == 0)
        ShowTodaysWeather();
}

// Entry 0 of the forecast is today. When the forecast is empty or the season or weather isn't
// configured, the current picture stays. Runs only from subscriptions made after Initialize has
// checked the slot, hence no check of _save.
void NewDay::ShowTodaysWeather()
{
    const auto& world = *_save->World;
    if (world.Weathers.Empty() || !_seasonsDictSO)
        return;
    const auto season = _seasonsDictSO->Seasons.find(world.Season.Value());
    if (season == _seasonsDictSO->Seasons.end())
        return;
    const auto weather = season->second.Weathers.find(world.Weathers[0]);
    if (weather == season->second.Weathers.end())
        return;
    UI::SetSprite(_weatherImage, UI::ArtUrl(weather->second.Sprite));
}

void NewDay::SetPrestiges(const QVariantList& prestiges)
{
    _prestigesAuthored = prestiges;
    _prestiges.clear();
    for (const QVariant& value : prestiges) {
        const QVariantMap map = value.toMap();
        const QVariantList range = map.value("range").toList();
        Prestige prestige;
        if (range.size() == 2) {
            prestige.RangeX = range[0].toFloat();
            prestige.RangeY = range[1].toFloat();
        } else {
            // The tier is still added, but its range stays 0 to 0, which no day can match.
            Engine::Log::Warning("NewDay: a tier's range is not a pair of days");
        }
        prestige.Sprite = SpriteUrl(map.value("sprite").toString());
        prestige.ImageMaterial = map.value("imageMaterial");
        prestige.ImageColor = map.value("imageColor", QColor(Qt::white)).value<QColor>();
        prestige.TextColor = map.value("textColor", QColor(Qt::white)).value<QColor>();
        _prestiges.push_back(prestige);
    }
}

// The sender is held as a plain QObject, so the cast gives null when it is unset or already
// destroyed; callers must check.
Analytics::FirebaseAnalyticsSender* NewDay::AnalyticsSender() const
{
    return qobject_cast<Analytics::FirebaseAnalyticsSender*>(_analyticsSender.data());
}

void NewDay::SetAnalyticsSender(Analytics::FirebaseAnalyticsSender* sender)
{
    _analyticsSender = sender;
}

} // namespace tamzo::Gameplay
