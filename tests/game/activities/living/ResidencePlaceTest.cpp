/*
 * Drives the panel of a place to live in through a QML street scene with a skill check dial and an
 * item result card. A test gives the character a place, money or items, opens the panel there, and
 * calls the same kind of handlers that its buttons stand for: rent, buy, shower and repair. Paid
 * days live in the UnlockedDays of the place's record, where a positive number counts down with
 * each new day, 0 means unpaid and -1 means kept for good. Mending also passes through the dial,
 * whose outcome decides what the result card says and whether the garment improves.
 */
#include "game/activities/living/ResidencePlace.h"
#include "game/activities/crafting/ItemResult.h"
#include "game/model/character/HotelDestination.h"
#include "game/simulation/character/SkillCheck.h"
#include "game/ui/widgets/UITextButton.h"
#include "tests/game/activities/TradeFixture.h"

#include <gtest/gtest.h>

using namespace tamzo;
using Gameplay::ResidencePlace;
using Destination = GameData::DestinationSO::DestinationType;
using District = GameData::DistrictSO::DistrictType;
using ItemType = GameData::ItemSO::ItemType;
using A = Gameplay::Attributable::AttributeType;

namespace {
// The panel is wired to the dial and the result card of the same scene by their QML ids, so
// mending can run from the needle to the last result. It gets no inventory and no character
// comment, so the tests reach mending through its handlers.
class ResidencePlaceTest : public Test::TradeFixture
{
protected:
    void SetUp() override
    {
        TradeFixture::SetUp();
        ASSERT_TRUE(MakeStreet(R"(
    ResidencePanel { anchors.fill: parent; skillCheck: dial.skillCheck; inventory: null
                     itemResult: cards.itemResult; characterComment: null; sleepOffered: true }
    ItemResultCard { id: cards; anchors.fill: parent }
    SkillCheckDial { id: dial; anchors.fill: parent }
)"));
        home = Find<ResidencePlace>("home.panel");
        dial = Find<Gameplay::SkillCheck>("skillCheck.dial");
        ASSERT_NE(home, nullptr);
        home->Initialize();
    }

    /// Stands the character at `destination` and opens the panel there.
    void OpenAt(District district, Destination destination)
    {
        slot->Player->Map->ChangeDistrict(district, destination);
        home->Open();
        Run(0.4);
    }
    // Returns the record of a place and creates it when the district has none yet. An existing
    // record is left as it is, so calling this again reads the current state. The result is null
    // when the place exists with another type than Record, and at() throws for a district that the
    // map does not hold.
    template <typename Record> std::shared_ptr<Record> Location(District district, Destination destination)
    {
        auto& locations = slot->Player->Map->Districts.at(district)->Locations;
        if (!locations.contains(destination))
            locations[destination] = std::make_shared<Record>();
        return std::dynamic_pointer_cast<Record>(locations.at(destination));
    }
    void NewDay() { slot->World->DayNumber.Set(slot->World->DayNumber.Value() + 1); }
    // The item found is used without a check, so the name must belong to an item that exists in
    // the scene, shown or not.
    [[nodiscard]] bool Enabled(const char* name) const
    {
        return Find<QQuickItem>(name)->property("interactable").toBool();
    }
    /// Plays the dial: stops the needle inside the arc, or lets it run out.
    void PlayDial(bool hit)
    {
        ASSERT_TRUE(dial->IsBusy());
        // The needle is tested before each frame, so the press falls on the very position that was
        // checked. The limit of 240 frames ends the loop even if the dial stays busy. Without a
        // hit nothing is pressed and the needle runs out; the second afterwards leaves time for
        // the result to appear.
        for (int frame = 0; frame < 240 && dial->IsBusy(); ++frame) {
            if (hit && dial->IsRunning()
                && Gameplay::SkillCheck::IsInside(
                    dial->CheckmarkAmount(), dial->ZoneStart(), dial->ZoneSize()))
                dial->SkillcheckPressed();
            Frames(1);
        }
        Run(1.0);
    }

    ResidencePlace* home = nullptr;
    Gameplay::SkillCheck* dial = nullptr;
};
} // namespace

TEST_F(ResidencePlaceTest, AHotelShowsItsPaidDaysThenOnlyTheRoomToTakeOnceTheyRunOut)
{
    Location<Gameplay::HotelDestination>(District::Koltsevaya, Destination::Hotel)->UnlockedDays = 3;
    OpenAt(District::Koltsevaya, Destination::Hotel);
    EXPECT_EQ(
        Find<QObject>("home")->property("titleLabel").value<QObject*>()->property("displayedText").toString(),
        QString::fromStdString(strings.GetString("Places", "Hotel")));
    for (const char* shown : {"home.shower", "home.rest", "home.sleep", "home.rent", "home.buy"})
        EXPECT_TRUE(Shows(shown)) << shown;
    // While paid days remain, the rent button stays on show as a label for them but cannot be
    // pressed.
    EXPECT_FALSE(Enabled("home.rent"));
    EXPECT_EQ(
        Find<QObject>("home.rent")->property("label").value<QObject*>()->property("displayedText").toString(),
        "Rent the room: paid 3 d");
    home->Close();
    // Three new days bring the 3 paid days down to 0. The panel is closed meanwhile and opened
    // again, so what it shows is worked out afresh.
    for (int day = 0; day < 3; ++day)
        NewDay();
    OpenAt(District::Koltsevaya, Destination::Hotel);
    EXPECT_TRUE(Shows("home.rent"));
    EXPECT_TRUE(Shows("home.buy"));
    EXPECT_TRUE(Enabled("home.rent"));
    for (const char* hidden : {"home.shower", "home.rest", "home.sleep"})
        EXPECT_FALSE(Shows(hidden)) << hidden;
    // gtest evaluates the streamed part only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(ResidencePlaceTest, RentSetsItsDaysAndBuyingKeepsTheRoomForGoodAShortPurseChangesNothing)
{
    OpenAt(District::Koltsevaya, Destination::Hotel);
    const auto hotel = Location<Gameplay::HotelDestination>(District::Koltsevaya, Destination::Hotel);
    slot->Player->Money.Set(2000);
    home->OnRentPaymentClicked();
    Run(0.3);
    EXPECT_TRUE(TextOf("dialog.content").contains("7 d for 2,500 c."))
        << TextOf("dialog.content").toStdString();
    // The player agrees to pay, but 2000 does not cover 2500. Neither the days nor the money may
    // change, and one of several possible refusals is shown.
    Answer(true);
    EXPECT_EQ(hotel->UnlockedDays, 0);
    EXPECT_EQ(slot->Player->Money.Value(), 2000);
    EXPECT_TRUE(Alternatives("Places", "noMoneyRoom").contains(Message())) << Message().toStdString();

    slot->Player->Money.Set(3000);
    home->OnRentPaymentClicked();
    Run(0.3);
    Answer(true);
    EXPECT_EQ(hotel->UnlockedDays, 7);
    // 3000 - 2500 leaves 500, and the seven days start to run down with the next new day.
    EXPECT_EQ(slot->Player->Money.Value(), 500);
    NewDay();
    EXPECT_EQ(hotel->UnlockedDays, 6);

    slot->Player->Money.Set(60000);
    home->OnBuyForeverClicked();
    Run(0.3);
    Answer(true);
    // -1 marks a room bought for good. It must be kept apart from the day count: the five new days
    // below leave it at -1 instead of lowering it further.
    EXPECT_EQ(hotel->UnlockedDays, -1);
    EXPECT_EQ(slot->Player->Money.Value(), 0);
    EXPECT_FALSE(Shows("home.rent"));
    EXPECT_FALSE(Shows("home.buy"));
    EXPECT_TRUE(Shows("home.shower"));
    for (int day = 0; day < 5; ++day)
        NewDay();
    EXPECT_EQ(hotel->UnlockedDays, -1);
}

TEST_F(ResidencePlaceTest, AShowerWarmsAndCheersAndThenWaitsItsDays)
{
    // A shelter kept for good cannot run out when the day changes, so the wait for the next shower
    // is the one thing that the new day affects.
    Location<Gameplay::HotelDestination>(District::Ridezizoraviv, Destination::Shelter)->UnlockedDays = -1;
    OpenAt(District::Ridezizoraviv, Destination::Shelter);
    auto& player = *slot->Player;
    player.Attributes.at(A::Happiness)->Set(10.0F);
    player.Attributes.at(A::Temperature)->Set(10.0F);
    EXPECT_TRUE(Enabled("home.shower"));
    home->OnTakeShowerClicked();
    // The shower adds 20 to both attributes, 10 + 20 = 30, and starts a happiness effect besides.
    EXPECT_FLOAT_EQ(player.Attributes.at(A::Happiness)->Value().Value(), 30.0F);
    EXPECT_FLOAT_EQ(player.Attributes.at(A::Temperature)->Value().Value(), 30.0F);
    EXPECT_TRUE(
        player.Effects->Effects().TryGet(GameData::PlayerEffectSO::EffectType::Happiness).has_value());
    EXPECT_TRUE(Alternatives("Places", "showerTaken").contains(Message()));
    EXPECT_FALSE(Enabled("home.shower"));
    EXPECT_EQ(Find<QObject>("home.shower")
                  ->property("label")
                  .value<QObject*>()
                  ->property("displayedText")
                  .toString(),
        "Take a shower: again in 1 d");
    NewDay();
    home->Close();
    OpenAt(District::Ridezizoraviv, Destination::Shelter);
    EXPECT_TRUE(Enabled("home.shower"));
}

TEST_F(ResidencePlaceTest, APlaceWithoutActionsDoesNotOpen)
{
    slot->Player->Map->ChangeDistrict(District::Ridezizoraviv, Destination::Canteen);
    home->Open();
    Run(0.4);
    EXPECT_FALSE(Shows("home"));
    // An open panel holds the clock, so a scale of 1 shows that the refused opening did not leave
    // time standing still.
    EXPECT_FLOAT_EQ(slot->World->TimeScale().Value(), 1.0F);
}

TEST_F(ResidencePlaceTest, MendingWearsTheKitUsesUpTheThreadsAndOnAHitRaisesTheGarmentUpToWhole)
{
    struct Case
    {
        float before;
        bool hit;
        float after;
    };
    // A hit adds 0.25: 0.4 becomes 0.65, while 0.9 would reach 1.15 and is held at 1.0. A miss
    // leaves the garment at 0.4.
    for (const Case c : {Case {0.4F, true, 0.65F}, Case {0.9F, true, 1.0F}, Case {0.4F, false, 0.4F}}) {
        slot->Player->Inventory->Storage.Clear();
        const auto kit = Carry(ItemType::SewingKit, 1.0F);
        const auto threads = Carry(ItemType::ThreadsL1);
        const auto shirt = Carry(ItemType::TShirt, c.before);
        const int experience = slot->Player->Leveling->Experiance().Value();
        // Starts at the last step with the items already chosen. Kit and threads are spent on a
        // miss too: the kit drops from 1.0 to 0.8 and the threads leave the storage.
        home->RepairFinal(kit, threads, shirt);
        PlayDial(c.hit);
        EXPECT_FLOAT_EQ(shirt->Durabilty().Value(), c.after) << c.before << (c.hit ? " hit" : " missed");
        EXPECT_FLOAT_EQ(kit->Durabilty().Value(), 0.8F);
        EXPECT_FALSE(slot->Player->Inventory->Storage.Contains(threads));
        EXPECT_EQ(TextOf("result.caption"), c.hit ? "Good as new" : "It didn't work");
        EXPECT_EQ(slot->Player->Leveling->Experiance().Value() - experience, c.hit ? 25 : 5);
        // The card queues two entries, first the garment with its outcome and then the threads
        // that were used up. The second call finds nothing further and closes it.
        Find<Gameplay::ItemResult>("result.panel")->NextItemOrClose();
        EXPECT_EQ(TextOf("result.caption"), "Used up");
        Find<Gameplay::ItemResult>("result.panel")->NextItemOrClose();
        Run(0.4);
        EXPECT_FALSE(Shows("result"));
    }
    EXPECT_FLOAT_EQ(slot->World->TimeScale().Value(), 1.0F);
}

TEST_F(ResidencePlaceTest, MendingAsksForAKitThenThreadsThenSomethingWornBeforeAnyChoice)
{
    struct Case
    {
        std::vector<std::pair<ItemType, float>> carried;
        const char* message;
    };
    // Each case fails at one check, in the order kit, threads, garment. A kit at 0 durability
    // counts as no kit, ThreadsL3 passes the threads check, and a shirt at 0 is too far gone to be
    // mended.
    const std::vector<Case> cases {
        {{{ItemType::ThreadsL1, 1.0F}, {ItemType::TShirt, 0.5F}}, "buySewingKit"},
        {{{ItemType::SewingKit, 0.0F}, {ItemType::ThreadsL1, 1.0F}, {ItemType::TShirt, 0.5F}},
            "buySewingKit"},
        {{{ItemType::SewingKit, 1.0F}, {ItemType::TShirt, 0.5F}}, "buyThreads"},
        {{{ItemType::SewingKit, 1.0F}, {ItemType::ThreadsL3, 1.0F}, {ItemType::TShirt, 0.0F}},
            "noClothsToRepair"},
    };
    for (const auto& c : cases) {
        slot->Player->Inventory->Storage.Clear();
        for (const auto& [type, durability] : c.carried)
            (void)Carry(type, durability);
        home->OnRepairClicked();
        EXPECT_EQ(Message(), String("Places", c.message)) << c.message;
        EXPECT_FALSE(dial->IsBusy());
        Run(3.0);
    }
}
