/*
 * Plays the map panel in a scene with the travel card and the taxi ride, over the districts of a
 * fresh slot. A walk goes from choosing a pin, through the confirm button, to a timed movement
 * that sets the new place and charges for it; a taxi ride takes its fare first, then changes the
 * district and its pins. The map holds the clock at scale 0 while it is open and gives it back on
 * closing. Pins exist only after the first Open and only for the current district. The last test
 * joins the map to a sequence step that waits for an arrival.
 */
#include "game/activities/map/Map.h"
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/platform/audio/AudioManager.h"
#include "game/activities/map/GoToDestinationMapConstructable.h"
#include "game/model/config/ContentLibrary.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/model/world/TimeScaleHandler.h"
#include "game/simulation/actions/GameTriggersConstructor.h"
#include "game/ui/effects/UITaxiEffect.h"
#include "game/ui/rows/UIDestination.h"
#include "tests/game/simulation/SceneFixture.h"
#include "tests/game/simulation/TestScope.h"
#include "tests/support/QmlTest.h"

#include <QQuickItem>

#include <memory>
#include <vector>

using namespace tamzo;
using Gameplay::Map;
using Destination = GameData::DestinationSO::DestinationType;
using District = GameData::DistrictSO::DistrictType;
using A = Gameplay::Attributable::AttributeType;

namespace {

/// The map panel of the game with the travel card and the taxi ride, over a fresh slot and the real
/// districts.
class MapTest : public Test::SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        ASSERT_NE(Make(R"(
import QtQuick
import Doorstep
import Doorstep.Test
TestScope {
    components: [popup.message]
    MapPanel { id: panel; movement: travel.movement; taxiEffect: ride.effect; characterComment: null }
    TravelPanel { id: travel }
    TaxiRide { id: ride; towards: panel.map.otherDistrictStr }
    MessagePopup { id: popup }
})"),
            nullptr);
        map = Find<Map>("mapPanel");
        ASSERT_NE(map, nullptr);
        // A running clock is the starting point, so a scale of 0 later on can come only from an
        // open panel or a journey.
        scale->SetTimeScale(1.0F);
        map->Initialize();
        Run(0.1);
    }

    [[nodiscard]] Gameplay::MapData& Places() const { return *slot->Player->Map; }
    [[nodiscard]] int Money() const { return slot->Player->Money.Value(); }
    [[nodiscard]] float Cheerfulness() const
    {
        return slot->Player->Attributes.at(A::Cheerfulness)->Value().Value();
    }
    // The pin is used without a null check. The map must have been opened before, and the place
    // must belong to the current district, since Pin returns null for all others.
    [[nodiscard]] bool Pressable(Destination type) const
    {
        return map->Pin(type)->Button->EventTrigger->Interactable();
    }
    // Reads both districts, not just the one on the map. Places that are not a
    // DurabilityDestination have no fill level and are passed over.
    [[nodiscard]] std::vector<float> Fills() const
    {
        std::vector<float> fills;
        for (const auto& [district, record] : Places().Districts)
            for (const auto& [type, place] : record->Locations)
                if (const auto* can = dynamic_cast<const Gameplay::DurabilityDestination*>(place.get()))
                    fills.push_back(can->Durability());
        return fills;
    }
    /// Walks to `type` as the player does: the pin, then the marker's button, then the walk's end.
    void WalkTo(Destination type)
    {
        map->ShowConfirmToGo(type);
        map->ConfirmToGoClicked();
        // Longer than a walk, which is still under way after 0.5 seconds and over by 1.6.
        Run(1.6);
    }

    Map* map = nullptr;
};

} // namespace

TEST_F(MapTest, AWalkCostsCheerfulnessAndAQuarterOfAnHourAndLeavesTheMapOpenAtTheNewPlace)
{
    // The pins are made when the map first opens, with the mark already on the place of now.
    EXPECT_EQ(map->Pin(Destination::Entrance), nullptr);
    map->Open(0);
    ASSERT_NE(map->Pin(Destination::Entrance), nullptr);
    // Mark and pin may have different parents, so the origin of each is mapped to scene
    // coordinates before they are compared.
    const QPointF markAtStart = Find<QQuickItem>("map.mark")->mapToScene({});
    const QPointF entrance = map->Pin(Destination::Entrance)->Point->mapToScene({});
    EXPECT_NEAR(markAtStart.x(), entrance.x(), 0.5);
    EXPECT_NEAR(markAtStart.y(), entrance.y(), 0.5);
    // Leaves 3 of 100, less than the 7 that a walk costs. The walk is still allowed and takes the
    // value below zero: 3 - 7 = -4.
    slot->Player->Attributes.at(A::Cheerfulness)->Add(-97.0F);
    const int start = slot->World->Time().Value();

    // The place where the character stands offers no walk.
    map->ShowConfirmToGo(Destination::Entrance);
    EXPECT_EQ(map->ChosenDestination(), -1);
    map->ShowConfirmToGo(Destination::Canteen);
    EXPECT_EQ(map->ChosenDestination(), static_cast<int>(Destination::Canteen));
    EXPECT_EQ(map->ChosenName(), "Places/Canteen");

    map->ConfirmToGoClicked();
    Run(0.5);
    // Half a second in, the character is still at the old place while the clock already stands. On
    // the map the place changes at the end of the walk, together with the costs.
    EXPECT_EQ(Places().Destination.Value(), Destination::Entrance);
    EXPECT_FLOAT_EQ(slot->World->TimeScale().Value(), 0.0F);
    Run(1.1);
    EXPECT_EQ(Places().Destination.Value(), Destination::Canteen);
    EXPECT_FLOAT_EQ(Cheerfulness(), -4.0F);
    EXPECT_EQ(slot->World->Time().Value(), start + 15);
    EXPECT_EQ(map->ChosenDestination(), -1);
    EXPECT_EQ(map->HereName(), "Canteen");
    // Still open, so the clock still waits for it.
    EXPECT_FLOAT_EQ(slot->World->TimeScale().Value(), 0.0F);
    // The mark slides to the new pin after the arrival, so it is measured a little later than the
    // place itself.
    Run(0.6);
    const QPointF mark = Find<QQuickItem>("map.mark")->mapToScene({});
    const QPointF point = map->Pin(Destination::Canteen)->Point->mapToScene({});
    EXPECT_NEAR(mark.x(), point.x(), 0.5);
    EXPECT_NEAR(mark.y(), point.y(), 0.5);

    map->Close();
    Run(0.5);
    EXPECT_FLOAT_EQ(slot->World->TimeScale().Value(), 1.0F);
}

TEST_F(MapTest, TheTaxiTakesItsFareOnceARideAndBringsTheCharacterToTheOtherDistrictsRank)
{
    slot->Player->Money.Set(100);
    map->Open(0);
    map->MoveToOtherDistrict();
    Run(0.5);
    // 100 does not cover the fare of 150, so there is no ride and no partial charge. The refusal
    // is one of the alternatives that the text separates with a bar.
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(Places().District.Value(), District::Ridezizoraviv);
    EXPECT_TRUE(
        QString::fromStdString(strings.GetPlainString("Map", "taxiNoMoney")).split(u'|').contains(Message()));

    slot->Player->Money.Set(400);
    EXPECT_EQ(map->OtherDistrictStr(), "Ring Road");
    EXPECT_EQ(map->MoveToDistrictPriceStr(), "150 c.");
    map->MoveToOtherDistrict();
    // A second tap while the cab drives pays for nothing.
    map->MoveToOtherDistrict();
    // The fare is taken once, at the start of the ride: 400 - 150 = 250.
    EXPECT_EQ(Money(), 250);
    Run(0.4);
    EXPECT_EQ(Places().District.Value(), District::Koltsevaya);
    EXPECT_EQ(Places().Destination.Value(), Destination::Taxi);
    EXPECT_TRUE(slot->Player->Writes.ContainsKey(GameData::WriteSO::WriteType::DistrictKoltsevaya));
    EXPECT_NE(map->Pin(Destination::Hotel), nullptr);
    EXPECT_EQ(map->Pin(Destination::School), nullptr);
    EXPECT_EQ(map->OtherDistrictStr(), "Riverside");
    // The district has changed, but the ride is not over yet, so a tap now must neither pay nor
    // turn back.
    map->MoveToOtherDistrict();
    EXPECT_EQ(Money(), 250);
    Run(3.0);
    // Close is not called here: the ride closes the map when it ends, which sets the clock going
    // and is why the way back begins with another Open.
    EXPECT_FLOAT_EQ(slot->World->TimeScale().Value(), 1.0F);

    // The ride back costs the fare again and tells the diary nothing new.
    const auto notes = slot->Player->Writes.Count();
    map->Open(0);
    map->MoveToOtherDistrict();
    Run(3.0);
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(Places().District.Value(), District::Ridezizoraviv);
    EXPECT_EQ(Places().Destination.Value(), Destination::Taxi);
    EXPECT_EQ(slot->Player->Writes.Count(), notes);
    EXPECT_FLOAT_EQ(slot->World->TimeScale().Value(), 1.0F);
}

TEST_F(MapTest, LookingForBinsLeavesOnlyTheBinsAndNoTaxiToPress)
{
    // The mode is passed as a plain int. It lasts for this opening alone, as the later Open(0)
    // shows by making the other pins and the taxi pressable again.
    map->Open(static_cast<int>(Map::OpenMode::OnlyTrashcans));
    for (const auto type : {Destination::TrashCan01, Destination::TrashCan02, Destination::TrashCan03})
        EXPECT_TRUE(Pressable(type));
    for (const auto type : {Destination::Canteen, Destination::Taxi, Destination::Shelter})
        EXPECT_FALSE(Pressable(type));
    EXPECT_FALSE(Find<QQuickItem>("map.taxi")->property("interactable").toBool());
    map->Close();
    map->Open(0);
    EXPECT_TRUE(Pressable(Destination::Canteen));
    EXPECT_TRUE(Find<QQuickItem>("map.taxi")->property("interactable").toBool());
}

TEST_F(MapTest, EveryMorningFillsEveryTrashCanOfBothDistrictsAndOnlyAScannerShowsHowFull)
{
    // Every can starts from the same low level. The map has not been opened yet, so the refill
    // must depend on the new day and not on the pins.
    for (const auto& [district, record] : Places().Districts)
        for (const auto& [type, place] : record->Locations)
            if (auto* can = dynamic_cast<Gameplay::DurabilityDestination*>(place.get()))
                can->SetDurability(0.05F);
    slot->World->DayNumber.Set(2);
    const auto fills = Fills();
    ASSERT_EQ(fills.size(), 6U);
    for (const float fill : fills) {
        EXPECT_GE(fill, Map::REFILL_MIN);
        EXPECT_LE(fill, Map::REFILL_MAX);
    }

    map->Open(0);
    auto* badge = map->Pin(Destination::TrashCan01)->Badge();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->Fill->isVisible());
    map->Close();
    slot->Player->Inventory->AddAccessory(
        std::make_shared<Gameplay::ItemData>(GameData::ItemSO::ItemType::Scaner, 1.0F, 1));
    // The badge pointer from the first opening is used again below, so closing and opening must
    // keep the pins and only refresh what they show.
    map->Open(0);
    Run(0.3);
    EXPECT_TRUE(badge->Fill->isVisible());
    // A place without a fill level shows its picture and no ring.
    EXPECT_FALSE(map->Pin(Destination::Canteen)->Badge()->Fill->isVisible());
}

TEST_F(MapTest, APinNeverOverlapsAnotherOnEitherMap)
{
    map->Open(0);
    Run(0.3);
    auto* zone = Find<QQuickItem>("map.mark")->parentItem();
    const auto check = [&] {
        std::vector<std::pair<Destination, QRectF>> parts;
        // Goes through the place numbers from 0 to Entrance and skips those without a pin, which
        // belong to the other district. A place numbered above Entrance would not be checked.
        for (int number = 0; number <= static_cast<int>(Destination::Entrance); ++number) {
            const auto type = static_cast<Destination>(number);
            auto* pin = map->Pin(type);
            if (pin == nullptr)
                continue;
            auto* target = pin->Button->EventTrigger.data();
            // Buttons and badges sit under different parents, so their rectangles are all brought
            // into the coordinates of the mark's parent.
            parts.emplace_back(type, target->mapRectToItem(zone, target->boundingRect()));
            if (auto* badge = qobject_cast<QQuickItem*>(pin->Badge()->parent()))
                parts.emplace_back(type, badge->mapRectToItem(zone, badge->boundingRect()));
        }
        // Guards against an empty comparison: with too few parts the loops below would pass
        // without proving much.
        EXPECT_GE(parts.size(), 28U);
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                if (parts[i].first != parts[j].first) {
                    // A badge may lie over its own button, so parts of one pin are not compared.
                    // Rectangles of different pins may touch at an edge, which QRectF does not
                    // count as intersecting.
                    EXPECT_FALSE(parts[i].second.intersects(parts[j].second))
                        << static_cast<int>(parts[i].first) << " and " << static_cast<int>(parts[j].first);
                }
    };
    check();
    // Exactly the fare, which is enough for the ride.
    slot->Player->Money.Set(150);
    map->MoveToOtherDistrict();
    Run(3.0);
    // Stops here if the ride did not happen, since the second check would then only repeat the
    // first on the same map.
    ASSERT_EQ(Places().District.Value(), District::Koltsevaya);
    check();
}

TEST_F(MapTest, TheStepToTheBinsGoesOnThereAndElsewhereSendsThePlayerToTheMapAndFails)
{
    Gameplay::GameTriggersConstructor sequence;
    sequence.Initialize(slot->Player.get(), slot->World.get(), nullptr);
    auto step = std::make_shared<Gameplay::GoToDestinationMapConstructable>();
    // Two bins count as the goal, so standing at either one completes the step. From elsewhere the
    // step opens the map in the bins-only mode and waits there for an arrival.
    step->Build(&sequence, {Destination::TrashCan01, Destination::TrashCan02}, map,
        Map::OpenMode::OnlyTrashcans, nullptr,
        Gameplay::GoToDestinationMapConstructable::MessageType::Adaptive, "Map/pickBin");
    sequence.SetSequence({step});
    int completed = 0;
    int failed = 0;
    int moved = 0;
    QObject::connect(&sequence, &Gameplay::GameTriggersConstructor::completeEvent, [&] { ++completed; });
    QObject::connect(&sequence, &Gameplay::GameTriggersConstructor::failedEvent, [&] { ++failed; });
    QObject::connect(step.get(), &Gameplay::GoToDestinationMapConstructable::moved, [&] { ++moved; });

    EXPECT_EQ(step->GetSummary().TimeSpend, 15);
    sequence.Trigger();
    // The sequence fails at once and does not wait for the walk. The player walks on the open map
    // and has to trigger the sequence again after arriving.
    EXPECT_EQ(failed, 1);
    EXPECT_FLOAT_EQ(slot->World->TimeScale().Value(), 0.0F);
    EXPECT_FALSE(Pressable(Destination::Canteen));

    WalkTo(Destination::TrashCan02);
    EXPECT_EQ(moved, 1);
    // The callback was for one arrival only.
    WalkTo(Destination::TrashCan01);
    EXPECT_EQ(moved, 1);
    map->Close();

    // The character now stands at TrashCan01, so the step costs nothing and the same sequence that
    // failed before completes.
    EXPECT_TRUE(step->GetSummary().Attributes.empty());
    sequence.Trigger();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 1);

    // Closing the map forgets the callback.
    Places().Destination.Set(Destination::Canteen);
    sequence.Trigger();
    map->Close();
    Run(0.5);
    Places().Destination.Set(Destination::TrashCan03);
    EXPECT_EQ(moved, 1);
}
