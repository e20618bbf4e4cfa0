/*
 * Runs the weather, the world's clock and the new-day screen together over one slot and checks how
 * they answer passing minutes and changing days. Start loads the scene and initializes the three
 * in order; a test that needs its own forecast or rain window writes it into the slot before that.
 * Afterwards time moves through TickTo or Frames, or a test sets DayNumber directly to skip the
 * minutes. The slot's world is the shared state: the parts listen to it and write forecast, prices
 * and rates back, and a day reached by the clock ends in a save that lands in the preferences.
 */
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/platform/AnalyticsJournal.h"
#include "engine/platform/audio/AudioClip.h"
#include "engine/platform/audio/AudioManager.h"
#include "framework/save/EncryptionManager.h"
#include "framework/save/SaveManager.h"
#include "framework/services/ServicesManager.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/config/SeasonsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/save/UserData.h"
#include "game/model/world/PanelsHandler.h"
#include "game/model/world/TimeScaleHandler.h"
#include "game/simulation/world/NewDay.h"
#include "game/simulation/world/WeatherSystem.h"
#include "game/simulation/world/WorldLogic.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"
#include "game/ui/audio/AudioLibrary.h"
#include "tests/game/simulation/FakePanel.h"
#include "tests/game/simulation/TestScope.h"
#include "tests/support/QmlTest.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <set>
#include <sstream>

using namespace tamzo;
using namespace tamzo::Gameplay;
using A = Attributable::AttributeType;
using Weather = GameData::WeatherSO::WeatherType;
using Source = Attribute::PerMinuteSource;

namespace {

/// A summer of sun, fog and rain: sun warms, fog chills a little, rain chills more and falls in a window
/// of 60 to 119 minutes. A raincoat keeps all of it off.
std::shared_ptr<GameData::SeasonsDictSO> Seasons()
{
    auto dict = std::make_shared<GameData::SeasonsDictSO>();
    auto& summer = dict->Seasons[GameData::SeasonSO::Season::Summer];
    summer.Weathers[Weather::Sunny].Attributes = {{A::Temperature, 0.1F}};
    summer.Weathers[Weather::Foggy].Attributes = {{A::Temperature, -0.05F}};
    auto& rain = summer.Weathers[Weather::Precipitation];
    rain.Attributes = {{A::Temperature, -0.2F}, {A::Happiness, -0.1F}};
    rain.Precipitation = GameData::WeatherSO::PrecipitationType::Rain;
    // The upper end is left out: the forecast test finds lengths from 60 to 119.
    rain.PrecipitationRange = {60, 120};
    return dict;
}

std::shared_ptr<GameData::ItemsDictSO> Items()
{
    auto dict = std::make_shared<GameData::ItemsDictSO>();
    auto& raincoat = dict->Items[GameData::ItemSO::ItemType::Raincoat];
    // Takes half of the rain's rates off, so a chill of -0.2 becomes -0.1.
    raincoat.Modificators[GameData::ItemSO::ModificatorType::RainProtecton] = {0.5F, false};
    auto& umbrella = dict->Items[GameData::ItemSO::ItemType::Umbrella];
    // Full protection by itself. The rain test wears it on top of the raincoat's 0.5, and the two
    // together must not turn the chill into warmth.
    umbrella.Modificators[GameData::ItemSO::ModificatorType::RainProtecton] = {1.0F, false};
    return dict;
}

class WorldTest : public tamzo::Test::QmlTest
{
protected:
    WorldTest()
    {
        tamzo::Test::TestScope::Register();
        tamzo::Test::FakePanel::Register();
        std::string error;
        // The preferences live in the test's own temporary folder, so a save made by one test
        // cannot be found by another.
        preferences = Engine::Preferences::Open(folder.Path(), error);
        EXPECT_TRUE(preferences) << error;
        scope = std::make_unique<Engine::Preferences::Scope>(*preferences);
        EXPECT_TRUE(
            Save::EncryptionManager::Configure("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "ABCDEFGHIJKLMNOP"));
        saves->Initialize<Save::SlotSave, Save::UserData>();
        // The first game added is number 0, which is why its text is later looked for under
        // "save0".
        saves->AddGame(slot);
        // Only stored here; it runs when Start builds the TestScope, and by then each member it
        // names has been constructed.
        tamzo::Test::TestScope::Offer() = [this](Engine::Container& container) {
            container.RegisterInstance(slot);
            container.RegisterInstance(saves);
            container.RegisterInstance(timeScale);
            container.RegisterInstance(panels);
            container.RegisterInstance(Seasons());
            container.RegisterInstance(Items());
            container.RegisterInstance(audio);
        };
    }
    // The static hook captures this fixture, so it is emptied before the fixture is destroyed.
    void TearDown() override { tamzo::Test::TestScope::Offer() = nullptr; }

    void Start()
    {
        ASSERT_NE(Make(R"(
import QtQuick
import Doorstep.Game.Simulation
import Doorstep.Game.UI
import Doorstep.Test
TestScope {
    FakePanel { id: overlay; objectName: "overlay" }
    FakePanel { id: newDayScreen; objectName: "newDayScreen" }
    Rectangle { id: vignette; objectName: "vignette" }
    ParticleSystem { id: rainDrops; objectName: "rainDrops" }
    SoundPlayer { id: thunder }
    SoundPlayer { id: ambience }
    PrecipitationSettings { id: rainLook; objectName: "rainLook"; precipitation: 1; emissionRateOverTime: 40; vignetteColor: "#336699"; lightningEffect: true }
    WeatherSystem {
        objectName: "weather"
        precipitationConfigs: [rainLook]
        panelAnimator: overlay; weatherVignette: vignette; precipitationParticles: rainDrops
        lightningSoundPlayer: thunder; ambienceSoundPlayer: ambience; ambienceFadeTime: 2
    }
    Text { id: clock; objectName: "clock" }
    WorldLogic { objectName: "worldLogic"; timeTmp: clock; bottlesRange: Qt.point(2, 5) }
    Text { id: dayCount; objectName: "dayCount" }
    Image { id: tier; objectName: "tier" }
    Image { id: todaysWeather }
    FirebaseAnalyticsSender { id: sender; objectName: "sender" }
    NewDay {
        objectName: "newDay"
        newDayAnimator: newDayScreen; dayCountTmp: dayCount; prestigeImage: tier; weatherImage: todaysWeather
        analyticsSender: sender
        prestiges: [{ range: [0, 7], textColor: "#ff0000" }, { range: [7, 30], textColor: "#00ff00" }]
    }
})"),
            nullptr);
        weather = Find<WeatherSystem>("weather");
        // The scene's start order: weather, then the world logic (which starts the clock), then the new day.
        weather->Initialize();
        Find<WorldLogic>("worldLogic")->Initialize();
        Find<NewDay>("newDay")->Initialize();
        EXPECT_TRUE(warnings.empty()) << warnings.front();
    }

    float Rate(A type, Source source)
    {
        // A missing entry reads as 0 here. Where none and zero have to be told apart, a test asks
        // ContainsKey instead.
        return slot->Player->Attributes.at(type)->PerMinute().TryGet(source).value_or(0.0F);
    }
    QString Text(const char* name) { return Find<QObject>(name)->property("text").toString(); }
    tamzo::Test::FakePanel& Panel(const char* name) { return *Find<tamzo::Test::FakePanel>(name); }
    /// Runs the clock to the minute of day `minute` (of the next day when it has passed), a tick at a time.
    void TickTo(int minute)
    {
        // Single minutes let the listeners see each one, such as the first minute of a rain
        // window. The test is for equality: from 23:59 a call with 0 makes one tick, a call with
        // the current minute makes none, and a value outside the day, such as 1440, would never be
        // reached.
        while (slot->World->Time().Value() != minute)
            slot->World->AddTime(1);
    }

    // Declared first and so destroyed last: the preferences below work inside this folder.
    Tests::TempFolder folder;
    std::unique_ptr<Engine::Preferences> preferences;
    // Refers to `preferences`, so it is declared after it and ends before it.
    std::unique_ptr<Engine::Preferences::Scope> scope;
    std::shared_ptr<Save::SaveManager> saves = std::make_shared<Save::SaveManager>(
        std::make_shared<GameServices::ServicesManager>(), Save::SaveManager::SaveType::Local, 4);
    std::shared_ptr<Save::SlotSave> slot = std::make_shared<Save::SlotSave>();
    // With silent output the sounds still have a gain and a playing state to check, and no sound
    // device is needed.
    std::shared_ptr<Engine::AudioManager> audio
        = std::make_shared<Engine::AudioManager>(Engine::AudioManager::Output::Silent);
    Engine::Lifetime sceneLifetime;
    std::shared_ptr<TimeScaleHandler> timeScale
        = std::make_shared<TimeScaleHandler>(slot->World, sceneLifetime);
    std::shared_ptr<PanelsHandler> panels = std::make_shared<PanelsHandler>(timeScale);
    WeatherSystem* weather = nullptr;
};

} // namespace

TEST_F(WorldTest, ABlankSlotGetsFourSunnyDaysAndTheClockStartsAndShowsAtOnce)
{
    Start();
    // Nothing was added to the forecast before Start, so the weather system fills it, and the
    // sun's 0.1 applies without a tick having passed.
    EXPECT_EQ(slot->World->Weathers.Items(), std::vector<Weather>(4, Weather::Sunny));
    EXPECT_FLOAT_EQ(Rate(A::Temperature, Source::Weather), 0.1F);
    EXPECT_EQ(Text("clock"), "06:00");
    // The test adds no time itself: these 1.5 seconds of frames move the clock one minute because
    // the world logic has started it.
    Frames(3, 0.5);
    EXPECT_EQ(Text("clock"), "06:01");
}

TEST_F(WorldTest, ANewDaySavesOnceWithEveryEarlierListenerDoneAndStopsTheClockUntilClosed)
{
    // A fixed seed gives the same random draws on each run.
    Engine::Random::Shared().Seed(5);
    // Four days are already there, so Start keeps them. The second, Foggy, has to be the first one
    // after the day has changed.
    slot->World->Weathers.Add(Weather::Sunny);
    slot->World->Weathers.Add(Weather::Foggy);
    slot->World->Weathers.Add(Weather::Sunny);
    slot->World->Weathers.Add(Weather::Precipitation);
    Start();
    TickTo(23 * 60 + 59);
    // One tick from 23:59 wraps the minute to 0. The day number turns only at 06:00, so there is
    // neither a screen nor a save yet.
    TickTo(0);
    EXPECT_EQ(Panel("newDayScreen").Opens, 0) << "midnight is not a new day";
    EXPECT_TRUE(preferences->GetString("save0").empty());
    TickTo(6 * 60);
    EXPECT_EQ(slot->World->DayNumber.Value(), 2);
    EXPECT_EQ(Panel("newDayScreen").Opens, 1);
    EXPECT_EQ(Text("dayCount"), "2");
    // Day 2 lies in the first tier, 0 to 7, which is red.
    EXPECT_EQ(Find<QObject>("dayCount")->property("color").value<QColor>(), QColor("#ff0000"));

    // Weather and the world logic ran their day before the save; the save holds the new day and the
    // minute before it.
    const auto stored
        = Save::SaveManager::LoadData<Save::SlotSave::DataTransferObject>(preferences->GetString("save0"),
            [] { return std::make_shared<Save::SlotSave::DataTransferObject>(); });
    ASSERT_TRUE(stored && stored->World);
    EXPECT_EQ(stored->World->DayNumber, 2);
    // The save is taken within the tick to 06:00, while the clock still reads 359 and not yet 360.
    // DayWasUpdated, stored as true, records that this day has already turned.
    EXPECT_EQ(stored->World->Time, 6 * 60 - 1);
    EXPECT_TRUE(stored->World->DayWasUpdated);
    // The past day has left the front and a new one has joined the end, so the count is four
    // again.
    ASSERT_EQ(stored->World->Weathers.size(), 4U);
    EXPECT_EQ(stored->World->Weathers[0], static_cast<int>(Weather::Foggy));
    // Equal values show that the price was rolled before the save and not once more after it.
    EXPECT_EQ(stored->World->BottlesSellPrice, slot->World->BottlesSellPrice.Value());
    // bottlesRange is 2 to 5 with the upper end left out, so 4 is the highest price.
    EXPECT_GE(slot->World->BottlesSellPrice.Value(), 2);
    EXPECT_LE(slot->World->BottlesSellPrice.Value(), 4);

    // The clock stands until the screen closes.
    Frames(10, 1.0);
    EXPECT_EQ(slot->World->Time().Value(), 6 * 60);
    Find<NewDay>("newDay")->Close();
    EXPECT_EQ(Panel("newDayScreen").Closes, 1);
    Frames(3, 1.0);
    EXPECT_GT(slot->World->Time().Value(), 6 * 60);
}

TEST_F(WorldTest, DailyPricesAndTiersFollowTheirRanges)
{
    Start();
    std::set<int> prices;
    for (int day = 2; day <= 60; ++day) {
        // Setting the number directly sets off the day's listeners without running the 1440
        // minutes of each day.
        slot->World->DayNumber.Set(day);
        prices.insert(slot->World->BottlesSellPrice.Value());
    }
    // With even draws, the chance that 59 days miss one of the three prices is below one in a
    // billion.
    EXPECT_EQ(prices, (std::set<int> {2, 3, 4}));
    // The upper end of a tier is left out, so 7 no longer belongs to 0 to 7 but opens 7 to 30,
    // which is green.
    slot->World->DayNumber.Set(7);
    EXPECT_EQ(Find<QObject>("dayCount")->property("color").value<QColor>(), QColor("#00ff00"));
    // 30 lies in no tier, so no colour is set and the green from day 7 remains. The check depends
    // on that step coming just before.
    slot->World->DayNumber.Set(30);
    EXPECT_EQ(Find<QObject>("dayCount")->property("color").value<QColor>(), QColor("#00ff00"))
        << "past the last tier the look stays";
}

TEST_F(WorldTest, TheForecastShiftsAndRollsTheWindowWithinTheRange)
{
    Engine::Random::Shared().Seed(9);
    for (int i = 0; i < 4; ++i)
        slot->World->Weathers.Add(Weather::Precipitation);
    Start();
    std::set<int> starts;
    for (int day = 2; day < 100; ++day) {
        slot->World->DayNumber.Set(day);
        // Each new day drops one forecast and adds one, so the length has to hold through all 98
        // changes.
        EXPECT_EQ(slot->World->Weathers.Count(), 4U);
        const auto window = slot->World->PrecipitationTime;
        if (slot->World->Weathers[0] != Weather::Precipitation) {
            // A day without rain holds -1 at both ends, which no minute of the day can match, so
            // nothing is left of an earlier day's window.
            EXPECT_EQ(window, (Engine::Vector2Int {-1, -1}));
            continue;
        }
        EXPECT_GE(window.x, 0);
        // The start lies within 0 to 119 and the length within 60 to 119, so the latest end these
        // checks allow is 119 + 119 = 238.
        EXPECT_LE(window.x, 119);
        EXPECT_GE(window.y - window.x, 60);
        EXPECT_LE(window.y - window.x, 119);
        starts.insert(window.x);
    }
    // A start that stayed the same each day would pass the checks above, so the spread is tested
    // too: more than twenty different starts.
    EXPECT_GT(starts.size(), 20U);
}

TEST_F(WorldTest, RainFallsInItsWindowWithItsRatesReducedByProtection)
{
    slot->World->Weathers.Add(Weather::Precipitation);
    // Written before Start, which has to keep it and not roll a new one: rain from 07:00 to 08:00.
    slot->World->PrecipitationTime = {7 * 60, 8 * 60};
    Start();
    // At 06:00 the rain has not begun, and a rainy day takes the fog's rates until it does, so
    // Happiness has none.
    EXPECT_FLOAT_EQ(Rate(A::Temperature, Source::Weather), -0.05F) << "fog outside the window";
    EXPECT_FLOAT_EQ(Rate(A::Happiness, Source::Weather), 0.0F);
    EXPECT_FALSE(weather->IsPrecipitationShown());

    TickTo(7 * 60);
    EXPECT_TRUE(weather->IsPrecipitationShown()) << "the window's first minute";
    EXPECT_EQ(Panel("overlay").Opens, 1);
    EXPECT_FLOAT_EQ(Rate(A::Temperature, Source::Weather), -0.2F);
    EXPECT_EQ(Find<QObject>("vignette")->property("color").value<QColor>(), QColor("#336699"));
    // Emission grows over time, so six seconds of frames run before it is compared with rainLook's
    // 40.
    Frames(6 * 60, 1.0 / 60.0);
    EXPECT_NEAR(Find<UI::ParticleSystem>("rainDrops")->EmissionRate(), 40.0, 1e-3);

    slot->Player->Inventory->AddAccessory(
        std::make_shared<ItemData>(GameData::ItemSO::ItemType::Raincoat, 1.0F, 1));
    // Called by hand so that the accessories are read again while the clock stays at 07:00. The
    // raincoat leaves -0.2 * 0.5 = -0.1.
    weather->UpdatePerMinute();
    EXPECT_FLOAT_EQ(Rate(A::Temperature, Source::Weather), -0.1F);
    slot->Player->Inventory->AddAccessory(
        std::make_shared<ItemData>(GameData::ItemSO::ItemType::Umbrella, 1.0F, 1));
    weather->UpdatePerMinute();
    // Rate would show 0 for a missing entry as well as for a zero one, so the entry itself is
    // looked for.
    EXPECT_FALSE(slot->Player->Attributes.at(A::Temperature)->PerMinute().ContainsKey(Source::Weather))
        << "full protection: the rain adds nothing";

    TickTo(8 * 60);
    EXPECT_TRUE(weather->IsPrecipitationShown()) << "the window's last minute";
    // Both ends belong to the window: minute 480 still has rain, and this tick to 481 ends it and
    // brings the fog's rates back.
    slot->World->AddTime(1);
    EXPECT_FALSE(weather->IsPrecipitationShown());
    EXPECT_EQ(Panel("overlay").Closes, 1);
    EXPECT_FLOAT_EQ(Rate(A::Temperature, Source::Weather), -0.05F);
    Frames(6 * 60, 1.0 / 60.0);
    EXPECT_NEAR(Find<UI::ParticleSystem>("rainDrops")->EmissionRate(), 0.0, 1e-3);
}

TEST_F(WorldTest, TheRainsSoundFadesInWithItsWindowAndOutBeforeItStops)
{
    const auto rain = AudioLibrarySounds::Rain;
    // The clip has to be registered under the library's name for the rain before the weather asks
    // for it. Two silent samples are enough, since only gain and playing state are checked.
    audio->AddClip(
        Audio::AudioLibrary::ClipName(rain), Engine::AudioClip::FromSamples({0.0F, 0.0F}, 1, 8000));
    slot->World->Weathers.Add(Weather::Precipitation);
    slot->World->PrecipitationTime = {7 * 60, 8 * 60};
    Start();
    auto* look = Find<QObject>("rainLook");
    // The look gets its sound while the clock is still at 06:00, before the rain starts and needs
    // it.
    look->setProperty("hasAmbienceSound", true);
    look->setProperty("ambienceSound", static_cast<int>(rain));

    TickTo(7 * 60);
    ASSERT_EQ(audio->Playing().size(), 1U);
    const auto sound = audio->Playing().front();
    EXPECT_LT(sound->Gain(), 0.1F) << "it starts from silence";
    // Three seconds reach past the ambienceFadeTime of 2, so the gain has arrived at 1.
    Frames(3 * 60, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(sound->Gain(), 1.0F);

    TickTo(8 * 60 + 1);
    // One of the fade's two seconds puts the gain near 0.5; the bounds leave room around that
    // value.
    Frames(60, 1.0 / 60.0);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_GT(sound->Gain(), 0.3F);
    EXPECT_LT(sound->Gain(), 0.7F) << "halfway through its fade";
    // Together with the 60 frames before, this makes 135 frames or 2.25 seconds, just past the end
    // of the fade.
    Frames(75, 1.0 / 60.0);
    EXPECT_FALSE(sound->IsPlaying()) << "stopped once the fade is over";
}

TEST_F(WorldTest, AppendingToTheForecastLeavesTodaysRatesAlone)
{
    Start();
    // No weather here gives a rate of 7, so the value serves as a marker: working the rates out
    // again would overwrite it.
    slot->Player->Attributes.at(A::Temperature)->SetPerMinute(Source::Weather, 7.0F);
    slot->World->Weathers.Add(Weather::Precipitation);
    EXPECT_FLOAT_EQ(Rate(A::Temperature, Source::Weather), 7.0F);
    // Removing the first entry changes today's weather, so the rates are set anew. The next day is
    // sunny too, which gives 0.1.
    slot->World->Weathers.RemoveAt(0);
    EXPECT_FLOAT_EQ(Rate(A::Temperature, Source::Weather), 0.1F);
}

TEST_F(WorldTest, TheFirstHundredDaysAreReported)
{
    // Opened before anything is sent, in the same folder that the preferences use.
    Engine::AnalyticsJournal journal(folder.Path());
    Start();
    // This scene has no installer to pass the provider on, so the sender gets it by hand.
    Find<Analytics::FirebaseAnalyticsSender>("sender")->Initialize(
        std::make_shared<Analytics::FirebaseAnalyticsProvider>());
    // The two days lie on either side of the limit. Both open the screen, which makes two
    // openings, but only day 100 reaches the journal.
    slot->World->DayNumber.Set(100);
    slot->World->DayNumber.Set(101);
    // The journal is still open while its file is read, so an event has to be written out as it is
    // sent.
    std::ifstream file(journal.Journal().Path());
    std::stringstream lines;
    lines << file.rdbuf();
    EXPECT_NE(lines.str().find("\"value\":100"), std::string::npos) << lines.str();
    EXPECT_EQ(lines.str().find("\"value\":101"), std::string::npos) << lines.str();
    EXPECT_EQ(Find<tamzo::Test::FakePanel>("newDayScreen")->Opens, 2);
}
