/*
 * Drives the Sleep panel with a real slot and hand-made config, and checks how long a sleep lasts,
 * which rates per minute it applies and when a place or an item adds to them. The fixture offers
 * slot and config to the QML scope through a static hook, and Start then loads the scene, so it
 * comes before any use of `sleep`. Tests change the player's attributes, accessories or
 * destination, call Open or DoSleep, and read the results from the same slot, the stats text and
 * the fake panel.
 */
#include "game/simulation/world/Sleep.h"
#include "game/model/config/DistrictsDictSO.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/config/LocalizedTimeSO.h"
#include "game/model/config/SeasonsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/model/world/TimeScaleHandler.h"
#include "game/simulation/actions/GameTriggersConstructor.h"
#include "game/simulation/actions/steps/AddAttributesConstructable.h"
#include "tests/game/simulation/FakePanel.h"
#include "tests/game/simulation/TestScope.h"
#include "tests/support/QmlTest.h"

using namespace tamzo;
using namespace tamzo::Gameplay;
using A = Attributable::AttributeType;
using Place = GameData::DestinationSO::DestinationType;
using Class = GameData::DestinationSO::DestinationClass;
using Source = Attribute::PerMinuteSource;

namespace {

/// The street entrance (a fifth of the rest), a hotel (half, when paid) and a shelter (full rest).
std::shared_ptr<GameData::DistrictsDictSO> Districts()
{
    auto dict = std::make_shared<GameData::DistrictsDictSO>();
    // The tests choose a destination but never a district, so they rely on a fresh slot standing
    // in this one.
    auto& district = dict->Districts[GameData::DistrictSO::DistrictType::Ridezizoraviv];
    // The entrance leaves ClassType at its default: the tests expect its share to count without
    // payment and the way home to stay on offer there.
    district.Destinations[Place::Entrance].SleepMultiplierProcentage = 0.2F;
    district.Destinations[Place::Hotel].ClassType = Class::Hotel;
    district.Destinations[Place::Hotel].SleepMultiplierProcentage = 0.5F;
    district.Destinations[Place::Shelter].ClassType = Class::Home;
    district.Destinations[Place::Shelter].SleepMultiplierProcentage = 1.0F;
    return dict;
}

std::shared_ptr<GameData::ItemsDictSO> Items()
{
    auto dict = std::make_shared<GameData::ItemsDictSO>();
    auto& clock = dict->Items[GameData::ItemSO::ItemType::Alarm];
    // This unlockable is what makes the dial's choice count while the item is worn.
    clock.Unlockables = {GameData::ItemSO::UnlockableType::Alarm};
    // Scales the scene's sleepItemsBonusPerMinute: 0.02 for Happiness becomes 0.01 a minute.
    clock.Modificators[GameData::ItemSO::ModificatorType::SleepBonus] = {0.5F, false};
    return dict;
}

class SleepTest : public tamzo::Test::QmlTest
{
protected:
    SleepTest()
    {
        tamzo::Test::TestScope::Register();
        tamzo::Test::FakePanel::Register();
        // Only stored here; it runs when the TestScope in the QML sets up its container, so it has
        // to be in place before Start.
        tamzo::Test::TestScope::Offer() = [this](Engine::Container& container) {
            container.RegisterInstance(slot);
            container.RegisterInstance(panels);
            container.RegisterInstance(Districts());
            container.RegisterInstance(Items());
            container.RegisterInstance(std::make_shared<GameData::SeasonsDictSO>());
            container.RegisterInstance(std::make_shared<GameData::LocalizedTimeSO>());
        };
    }
    // The hook is static and its lambda captures this fixture, so it must not stay set once the
    // fixture is gone.
    void TearDown() override { tamzo::Test::TestScope::Offer() = nullptr; }

    void Start()
    {
        ASSERT_NE(Make(R"(
import QtQuick
import Doorstep.Engine
import Doorstep.Game.Simulation
import Doorstep.Game.UI
import Doorstep.Test
TestScope {
    components: [center, flash, fade]
    Item { id: centerBlock }
    Item { id: centerText }
    Label { id: centerLabel }
    CenterText { id: center; blockRaycast: centerBlock; text: centerText; textTmp: centerLabel }
    Item { id: fadeObject; Rectangle { id: fadeImage } }
    FadeTransition { id: fade; gameObject: fadeObject; image: fadeImage }
    FadeTransitionConfigSO { id: darken; duration: 0.2 }
    FadeTransitionConfigSO { id: lighten; duration: 0.2 }
    UIOneShotEffect {
        id: flash
        blinkGreen: []; blinkYellow: []; blinkRed: []; fallAsleep: []; fastSleep: [darken, lighten]
        itemBuyedString: "UI/bought"
    }
    FakePanel { id: panel; objectName: "panel" }
    Item { id: goHome; objectName: "goHome" }
    Text { id: location }
    Text { id: stats; objectName: "stats" }
    GameTriggersConstructor { id: sleeping; objectName: "sleeping" }
    Sleep {
        objectName: "sleep"
        sleepRestorePerMinute: 0.1
        sleepPlaceBonusPerMinute: { "Health": 0.05 }
        sleepItemsBonusPerMinute: { "Happiness": 0.02 }
        panelAnimator: panel; showMessageTrigger: null; uiPlayer: null
        fillAmountColorArray: ["#ff0000", "#00ff00"]; sleepTimeColor: "#123456"
        goHomeButton: goHome; locationTmp: location; statsTmp: stats
        sleepTimeString: "UI/sleepTime"; sleepBonusString: "UI/sleepBonus"; weatherString: "UI/weather"
        itemsBounsString: "UI/itemsBonus"; noAlarm: "UI/noAlarm"
        chooseTimeTrigger: null; sleepConstructor: sleeping
    }
})"),
            nullptr);
        // Sleep uses this object as its sleepConstructor, so it gets the player and the world
        // before Sleep itself is initialized.
        Find<GameTriggersConstructor>("sleeping")->Initialize(slot->Player.get(), slot->World.get(), nullptr);
        sleep = Find<Sleep>("sleep");
        sleep->Initialize();
        // A mistyped property or a broken binding in the scene text shows up as a warning and
        // fails here. The streamed message is evaluated only on failure, so front() is not called
        // on an empty list.
        EXPECT_TRUE(warnings.empty()) << warnings.front();
    }

    Attribute& Of(A type) { return *slot->Player->Attributes.at(type); }
    int Slept()
    {
        int elapsed = 0;
        // The world's time passes inside DoSleep, so the sum is complete when it returns, however
        // many notices the minutes arrive in.
        auto listening = slot->World->OnTimeElapsed.Connect([&](const int& minutes) { elapsed += minutes; });
        sleep->DoSleep();
        return elapsed;
    }
    QString Stats() { return Find<QObject>("stats")->property("text").toString(); }

    std::shared_ptr<Save::SlotSave> slot = std::make_shared<Save::SlotSave>();
    Engine::Lifetime sceneLifetime;
    // Built from `slot` and `sceneLifetime`, which therefore have to be declared above: members
    // are initialized in the order of their declaration.
    std::shared_ptr<PanelsHandler> panels
        = std::make_shared<PanelsHandler>(std::make_shared<TimeScaleHandler>(slot->World, sceneLifetime));
    Sleep* sleep = nullptr;
};

} // namespace

TEST_F(SleepTest, TheSleepTimeFollowsCheerfulnessUnlessTheAlarmIsSet)
{
    Start();
    // The range starts at six minutes for each point missing to 100 and spans an hour: 45 gives 55
    // * 6 = 330 to 390, and -100 gives 200 * 6 = 1200 to 1260. For 95 the product is only 30, and
    // the start is held at 60.
    Of(A::Cheerfulness).Set(95.0F);
    sleep->Open();
    EXPECT_EQ(sleep->SleepRange(), (Engine::Vector2Int {60, 120}));
    // The dash stands between the two ends of the range; once the alarm makes both ends equal, the
    // text has none.
    EXPECT_TRUE(Stats().contains(" - ")) << Stats().toStdString();
    Of(A::Cheerfulness).Set(45.0F);
    sleep->Open();
    EXPECT_EQ(sleep->SleepRange(), (Engine::Vector2Int {330, 390}));
    Of(A::Cheerfulness).Set(-100.0F);
    sleep->Open();
    EXPECT_EQ(sleep->SleepRange(), (Engine::Vector2Int {1200, 1260}));

    // Without an alarm clock worn, the dial's choice does not outlive the next opening.
    sleep->SetSleepTime(480);
    sleep->Open();
    EXPECT_FALSE(sleep->UsesAlarm());
    slot->Player->Inventory->AddAccessory(
        std::make_shared<ItemData>(GameData::ItemSO::ItemType::Alarm, 1.0F, 1));
    // Chosen again because the last Open dropped the earlier choice. With the clock worn it
    // outlives the next Open, and both ends of the range become 480.
    sleep->SetSleepTime(480);
    sleep->Open();
    EXPECT_EQ(sleep->SleepRange(), (Engine::Vector2Int {480, 480}));
    EXPECT_FALSE(Stats().contains(" - "));
    // Equal ends leave no room for chance, so the length can be checked exactly.
    EXPECT_EQ(Slept(), 480);
}

TEST_F(SleepTest, TheSleepAddsItsRatesForItsLengthAndLeavesNoneBehind)
{
    Start();
    Of(A::Cheerfulness).Set(40.0F);
    Of(A::Health).Set(50.0F);
    sleep->Open();
    // The 390 minutes and the bounds on `slept` below rest on this range, hence the fatal check:
    // 60 points missing * 6 = 360.
    ASSERT_EQ(sleep->SleepRange(), (Engine::Vector2Int {360, 420}));
    // The preview shows the rates over the middle of the range: 390 minutes at the entrance.
    const auto step
        = Find<GameTriggersConstructor>("sleeping")->GetConstructable<AddAttributesConstructable>();
    ASSERT_NE(step, nullptr);
    // Health's place rate 0.05 times the entrance's 0.2 is 0.01 a minute, which makes 3.9 over 390
    // minutes.
    EXPECT_NEAR(step->GetSummary().Attributes.at(A::Health), 0.05F * 0.2F * 390.0F, 1e-3);

    // The rules that run over the slept minutes (the character logic's) see the sleep's rates.
    float cheerfulness = 0.0F;
    float health = 0.0F;
    // The rates are gone again when DoSleep returns, so they are read from inside the notice that
    // time has passed.
    auto during = slot->World->OnTimeElapsed.Connect([&](const int&) {
        cheerfulness = Of(A::Cheerfulness).PerMinute().At(Source::SleepModificator);
        health = Of(A::Health).PerMinute().At(Source::SleepModificator);
    });
    const int slept = Slept();
    // The length is drawn from the range with its upper end left out: 360 can come up, 420 cannot.
    EXPECT_GE(slept, 360);
    EXPECT_LT(slept, 420);
    // Cheerfulness gets the whole sleepRestorePerMinute of 0.1, untouched by the place's
    // multiplier, while Health is cut to 0.05 * 0.2 = 0.01.
    EXPECT_FLOAT_EQ(cheerfulness, 0.1F);
    EXPECT_FLOAT_EQ(health, 0.01F);
    // The entry itself has to be gone; one left behind with a rate of zero would fail as well.
    for (const auto type : {A::Health, A::Satiety, A::Cheerfulness, A::Happiness, A::Temperature})
        EXPECT_FALSE(Of(type).PerMinute().ContainsKey(Source::SleepModificator));
    EXPECT_NE(
        Find<GameTriggersConstructor>("sleeping")->GetConstructable<AddAttributesConstructable>(), nullptr)
        << "the preview has its step again";
    // fastSleep darkens and lightens for 0.2 seconds each, so its middle comes after 0.2 seconds.
    // Sixty frames are one second and reach past the whole flash.
    Frames(60);
    EXPECT_FALSE(Find<tamzo::Test::FakePanel>("panel")->Active)
        << "the panel closes at the middle of the flash";
}

TEST_F(SleepTest, AHotelRoomRestsOnlyWhenPaidAndHomeHidesTheWayHome)
{
    Start();
    EXPECT_TRUE(Find<QQuickItem>("goHome")->isVisible());
    slot->Player->Map->Destination.Set(Place::Hotel);
    // Setting the destination is enough to update the button, as no Open comes in between. A hotel
    // hides it just as the shelter does.
    EXPECT_FALSE(Find<QQuickItem>("goHome")->isVisible());
    const auto& place = Districts()
                            ->Districts.at(GameData::DistrictSO::DistrictType::Ridezizoraviv)
                            .Destinations.at(Place::Hotel);
    auto& locations = slot->Player->Map->CurrentDistrictData()->Locations;
    EXPECT_FLOAT_EQ(sleep->GetSleepBonus(place), 0.0F);
    // `locations` is a reference, so it shows the record that GetSleepBonus has just added.
    // Without the record the at() below would throw, hence the fatal check.
    ASSERT_TRUE(locations.count(Place::Hotel)) << "asking about a hotel room makes its record";
    // The record made for a place of class Hotel is a HotelDestination; days unlocked on it are
    // what makes the hotel's 0.5 count.
    std::dynamic_pointer_cast<HotelDestination>(locations.at(Place::Hotel))->UnlockedDays = 3;
    EXPECT_FLOAT_EQ(sleep->GetSleepBonus(place), 0.5F);

    slot->Player->Map->Destination.Set(Place::Shelter);
    EXPECT_FALSE(Find<QQuickItem>("goHome")->isVisible());
    slot->Player->Inventory->AddAccessory(
        std::make_shared<ItemData>(GameData::ItemSO::ItemType::Alarm, 1.0F, 1));
    const auto rates = sleep->GetSleepDictionary();
    // The shelter's multiplier of 1 leaves Health its full 0.05. Happiness comes from the worn
    // alarm, 0.02 * 0.5 = 0.01, and Cheerfulness is the plain restore rate.
    EXPECT_FLOAT_EQ(rates.at(A::Health), 0.05F);
    EXPECT_FLOAT_EQ(rates.at(A::Happiness), 0.01F);
    EXPECT_FLOAT_EQ(rates.at(A::Cheerfulness), 0.1F);
}
