/*
 * Tests the walking steps of a sequence without a scene, on a frame loop that moves only when
 * Seconds is called. Run puts one step into the sequence and triggers it; the step asks Movement
 * for a timed walk, the clock stands meanwhile, and completeEvent follows when the time is up.
 * Costs are charged on completion, while the place changes at the start. A walk of no length
 * finishes inside Trigger, before any frame is advanced.
 */
#include "engine/core/FrameLoop.h"
#include "engine/scene/Container.h"
#include "game/activities/map/GoHomeConstructable.h"
#include "game/activities/map/GoToDestinationConstructable.h"
#include "game/activities/map/Movement.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/model/world/TimeScaleHandler.h"
#include "game/simulation/actions/GameTriggersConstructor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace tamzo;
using namespace tamzo::Gameplay;
using Destination = GameData::DestinationSO::DestinationType;
using District = GameData::DistrictSO::DistrictType;
using A = Attributable::AttributeType;

namespace {

/// A character in a fresh slot with a travel panel that draws nothing, on a frame loop the test drives.
class WalkTest : public ::testing::Test
{
protected:
    WalkTest()
    {
        auto& boots = items->Items[GameData::ItemSO::ItemType::Sneakers];
        // Worn sneakers take half off a walk, so 1.5 seconds become 0.75. The modifier acts only
        // in the test that puts them on.
        boots.Modificators[GameData::ItemSO::ModificatorType::MoveSpeedIncreased] = {0.5F, false};
        container.RegisterInstance(slot);
        container.RegisterInstance(panels);
        container.RegisterInstance(items);
        movement.setObjectName("movement");
        // EXPECT and not ASSERT, because gtest's ASSERT macros contain a return that a constructor
        // does not allow.
        EXPECT_TRUE(movement.StartIn(&container));
        sequence.Initialize(slot->Player.get(), slot->World.get(), nullptr);
        QObject::connect(&sequence, &GameTriggersConstructor::completeEvent, [this] { ++completed; });
        QObject::connect(&sequence, &GameTriggersConstructor::failedEvent, [this] { ++failed; });
        timeScale->SetTimeScale(1.0F);
    }

    float Cheerfulness() const { return slot->Player->Attributes.at(A::Cheerfulness)->Value().Value(); }
    int Minutes() const { return slot->World->Time().Value(); }
    void Run(const std::shared_ptr<Constructable>& step)
    {
        // A step that was not set up through Build, such as GoHomeConstructable here, learns its
        // sequence from this call, so it comes before Trigger.
        step->SetConstructor(&sequence);
        sequence.SetSequence({step});
        sequence.Trigger();
    }
    /// Advances the frame loop by whole frames of a sixtieth of a second.
    void Seconds(double seconds)
    {
        // Rounds rather than truncates, since a product such as 1.4 * 60 may come out just below
        // 84 and lose a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0)); ++i)
            loop.Advance(1.0 / 60.0);
    }

    Engine::FrameLoop loop;
    // Declared right after the loop, so the loop is in place before the members below are built
    // and is released after they are gone.
    Engine::FrameLoop::Scope loopScope {loop};
    Engine::Lifetime lifetime;
    std::shared_ptr<Save::SlotSave> slot = std::make_shared<Save::SlotSave>();
    std::shared_ptr<TimeScaleHandler> timeScale = std::make_shared<TimeScaleHandler>(slot->World, lifetime);
    std::shared_ptr<PanelsHandler> panels = std::make_shared<PanelsHandler>(timeScale);
    std::shared_ptr<GameData::ItemsDictSO> items = std::make_shared<GameData::ItemsDictSO>();
    Engine::Container container;
    Movement movement;
    GameTriggersConstructor sequence;
    int completed = 0;
    int failed = 0;
};

} // namespace

TEST_F(WalkTest, GoingHomeFindsTheHomeOfTheDistrictThatTheCharacterKnows)
{
    struct Case
    {
        District district;
        bool knowsTheBetterHome;
        Destination home;
    };
    for (const auto& [district, knows, home] : {Case {District::Ridezizoraviv, false, Destination::Entrance},
             Case {District::Ridezizoraviv, true, Destination::Shelter},
             Case {District::Koltsevaya, false, Destination::Hotel},
             Case {District::Koltsevaya, true, Destination::KonHouse}}) {
        // A new player for each case, so a home made known in one does not carry over to the next.
        // Knowing a home means that its district has a record for it; otherwise Entrance or Hotel
        // is the answer.
        auto player = std::make_shared<Player>();
        player->Map->District.Set(district);
        if (knows) {
            const auto place
                = district == District::Ridezizoraviv ? Destination::Shelter : Destination::KonHouse;
            player->Map->Districts.at(district)->Locations[place] = std::make_shared<HotelDestination>();
        }
        EXPECT_EQ(GoHomeConstructable::GetHomeDestination(*player), home);
    }
}

TEST_F(WalkTest, AWalkMovesAtOnceThenCostsCheerfulnessAndAQuarterOfAnHourWhileTheClockWaits)
{
    auto step = std::make_shared<GoToDestinationConstructable>();
    step->Build(&sequence, Destination::Canteen, &movement);
    const auto preview = step->GetSummary();
    EXPECT_EQ(preview.Attributes.at(A::Cheerfulness), -7.0F);
    EXPECT_EQ(preview.TimeSpend, 15);

    slot->Player->Attributes.at(A::Cheerfulness)->Add(-97.0F);
    ASSERT_EQ(Cheerfulness(), 3.0F);
    const int start = Minutes();
    Run(step);
    // Unlike a walk on the map panel, this step sets the new place as soon as it starts.
    // Cheerfulness and time follow only at the end, between 1.4 and 1.6 seconds.
    EXPECT_EQ(slot->Player->Map->Destination.Value(), Destination::Canteen);
    EXPECT_EQ(slot->World->TimeScale().Value(), 0.0F);
    Seconds(1.4);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Cheerfulness(), 3.0F);
    Seconds(0.2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Cheerfulness(), -4.0F);
    EXPECT_EQ(Minutes(), start + 15);
    EXPECT_EQ(slot->World->TimeScale().Value(), 1.0F);

    // Standing there already costs nothing and takes no time.
    EXPECT_TRUE(step->GetSummary().Attributes.empty());
    Run(step);
    // Completes within Trigger, as no frame is advanced in between.
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(Cheerfulness(), -4.0F);
    EXPECT_EQ(Minutes(), start + 15);
}

TEST_F(WalkTest, FastShoesShortenTheWalkAndVeryFastOnesMakeItInstant)
{
    slot->Player->Inventory->AddAccessory(
        std::make_shared<ItemData>(GameData::ItemSO::ItemType::Sneakers, 1.0F, 1));
    EXPECT_FLOAT_EQ(movement.WalkDuration(1.5F), 0.75F);
    auto step = std::make_shared<GoHomeConstructable>();
    step->setProperty("movement", QVariant::fromValue(&movement));
    slot->Player->Map->Destination.Set(Destination::Canteen);
    Run(step);
    // 42 frames fall short of the 0.75 seconds of the shortened walk; 6 more take it past the end.
    Seconds(0.7);
    EXPECT_EQ(completed, 0);
    Seconds(0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(slot->Player->Map->Destination.Value(), Destination::Entrance);

    // Changes the dictionary entry while the shoes are worn, and the next walk must follow it. A
    // modifier of 1.5 would make the duration negative, so it is held at 0 and the walk ends at
    // once.
    items->Items[GameData::ItemSO::ItemType::Sneakers]
        .Modificators[GameData::ItemSO::ModificatorType::MoveSpeedIncreased]
        = {1.5F, false};
    EXPECT_FLOAT_EQ(movement.WalkDuration(1.5F), 0.0F);
    slot->Player->Map->Destination.Set(Destination::Canteen);
    Run(step);
    EXPECT_EQ(completed, 2);
}

TEST_F(WalkTest, GoingHomeFromADistrictWithNoHomeEndsTheSequenceWithoutAnEvent)
{
    // No home is known for this district value. The step ends before it needs a Movement, which is
    // why none is set on it.
    slot->Player->Map->District.Set(static_cast<District>(7));
    Run(std::make_shared<GoHomeConstructable>());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(failed, 0);
}
