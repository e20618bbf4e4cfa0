/*
 * Plays the three games of the searching screen, which are digging through rubbish, begging for
 * coins and collecting bottles, and checks what reaches the bag, the money and the experience. The
 * fixture places the character at a bin and seeds the random numbers, and its helpers act as the
 * player's finger or catcher. While a game is open, finds and catches are only counted; closing
 * it, by hand or because the bag is full, hands them to the player. Tests therefore compare the
 * slot before and after Close.
 */
#include "game/activities/searching/Searching.h"
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/platform/audio/AudioManager.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Pointer.h"
#include "engine/scene/RectTransform.h"
#include "game/model/character/DurabilityDestination.h"
#include "game/model/config/ContentLibrary.h"
#include "game/model/config/ContentReader.h"
#include "game/model/world/TimeScaleHandler.h"
#include "game/ui/rows/UISearchingPrefab.h"
#include "game/ui/rows/UITrashpileItem.h"
#include "tests/game/simulation/SceneFixture.h"
#include "tests/game/simulation/TestScope.h"
#include "tests/support/QmlTest.h"

#include <QQuickItem>

#include <algorithm>
#include <functional>

using namespace tamzo;
using Gameplay::Searching;
using Mode = Searching::Mode;
using ItemType = GameData::ItemSO::ItemType;
using DropType = GameData::SearchDropSO::DropType;

namespace {
class SearchingTest : public Test::SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        // Finds and falling pieces are drawn at random, so a fixed seed makes a run repeatable.
        Engine::Random::Shared().Seed(11);
        ASSERT_NE(Make(R"(
import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Test
TestScope {
    id: scope
    components: [popup.message, drag]
    Draggable { id: drag }
    SearchingScreen { anchors.fill: parent; uiPlayer: null }
    MessagePopup { id: popup }
    Component.onCompleted: drag.Initialize(scope)
})"),
            nullptr);
        // At the yard's first bin, as the map leaves the character there.
        slot->Player->Map->Destination.Set(GameData::DestinationSO::DestinationType::TrashCan01);
        searching = Find<Searching>("searching");
        ASSERT_NE(searching, nullptr);
        searching->Initialize();
        message = Find<QQuickItem>("popup.text");
        bag = Find<QQuickItem>("search.bag");
        yard = Find<QQuickItem>("search.yard");
    }
    void TearDown() override
    {
        // The base class takes the scene down first, so warnings raised while that happens are
        // caught as well. The streamed front() is evaluated only when the check fails, that is,
        // when the list is not empty.
        SceneFixture::TearDown();
        EXPECT_TRUE(warnings.empty()) << warnings.front();
    }

    [[nodiscard]] Gameplay::Player& Player() const { return *slot->Player; }
    [[nodiscard]] std::shared_ptr<Gameplay::DurabilityDestination> Bin() const
    {
        // Gives null when the current destination is not a place with durability, and at() throws
        // when the district lacks it. Callers do not check, so the destination set in SetUp must
        // stay a bin.
        const auto& map = *Player().Map;
        return std::dynamic_pointer_cast<Gameplay::DurabilityDestination>(
            map.CurrentDistrictData()->Locations.at(map.Destination.Value()));
    }
    [[nodiscard]] QString Message() const { return message->property("text").toString(); }
    [[nodiscard]] QStringList Texts(const char* key)
    {
        return QString::fromStdString(strings.GetString("Search", key)).split(u'|');
    }
    void Carry(ItemType type, int count, int stacks)
    {
        // Adds separate stacks at full durability. The bag has eight places, so eight stacks of
        // apples fill it and seven leave one free.
        for (int i = 0; i < stacks; ++i)
            Player().Inventory->Storage.Add(std::make_shared<Gameplay::ItemData>(type, 1.0F, count));
    }
    [[nodiscard]] int Carried(ItemType type) const
    {
        int count = 0;
        for (const auto& stack : Player().Inventory->Storage)
            count += stack->Type == type ? stack->Count.Value() : 0;
        return count;
    }

    /// Taps the newest pile until it is dug through; answers it.
    UI::UITrashpile* DigNewest()
    {
        // Digging a pile through adds a new one at the back of the list, so the pile is picked
        // once, before the taps. Asking for the newest again would give the wrong one.
        auto* pile = searching->Trashpiles().back().data();
        // The limit on taps turns a pile that never finishes into a failed check instead of an
        // endless loop.
        for (int taps = 0; pile->PileAmount() < 1.0F && taps < 50; ++taps)
            pile->Click();
        return pile;
    }
    /// Presses the tile, carries it to `target`'s centre and lets go there, as a finger would.
    void Carry(UI::UITrashpileItem* tile, QQuickItem* target)
    {
        // The pointer is shared by the whole process. It is fed a position before the tile is told
        // of the press, and is released at the end so that the next drag starts with no button
        // held.
        auto& pointer = Engine::Pointer::Shared();
        const auto scene = [](QQuickItem* item) {
            return Engine::RectTransform::WorldToScene(Engine::RectTransform(item).WorldPosition());
        };
        pointer.Feed(scene(tile->Tile()), true);
        tile->OnPointerDown();
        pointer.Feed(scene(target), true);
        // Gives the tile frames in which to follow the pointer. Released at once, it could still
        // be lying at its old place and miss the target.
        Frames(30);
        tile->OnPointerUp();
        pointer.Feed(scene(target), false);
    }
    /// Every piece in the air that the catcher could meet now.
    [[nodiscard]] std::vector<Engine::Collider2D*> Catchables(Mode mode) const
    {
        std::vector<Engine::Collider2D*> found;
        // Coins and bottles come from separate pools, found by object name. Only pieces now in use
        // are looked at, and those without a searching prefab are passed over.
        const char* pool = mode == Mode::Begging ? "coins" : "bottles";
        for (auto* item : root->findChild<Engine::ObjectPool*>(QString::fromLatin1(pool))->Active()) {
            if (auto* prefab = item->findChild<UI::UISearchingPrefab*>())
                found.push_back(prefab->Collider);
        }
        return found;
    }
    /// Runs the game until a piece is in the air and catches it; answers what the count rose by.
    int CatchOne(Mode mode)
    {
        // Waits up to 600 frames for a piece. If none turns up the answer is -1, which tells that
        // case from a catch that added nothing; callers ask for at least 1 and fail on both.
        for (int frame = 0; frame < 600 && Catchables(mode).empty(); ++frame)
            Frames(1);
        const auto pieces = Catchables(mode);
        if (pieces.empty())
            return -1;
        const int before = searching->ValueCollected();
        searching->SearchingPrefabCatch(pieces.front());
        return searching->ValueCollected() - before;
    }

    Searching* searching = nullptr;
    QQuickItem* message = nullptr;
    QQuickItem* bag = nullptr;
    QQuickItem* yard = nullptr;
};
} // namespace

TEST_F(SearchingTest, APileDugThroughGivesFindsThatGoIntoTheBagOnlyWhenDroppedThereAndAtClose)
{
    // The number selects the game: 0 digs through rubbish, 1 begs for coins and 2 collects
    // bottles. The clock runs at double speed while the game is open.
    searching->Open(0);
    ASSERT_TRUE(searching->IsActive());
    EXPECT_FLOAT_EQ(slot->World->TimeScale().Value(), 2.0F);
    ASSERT_EQ(searching->Trashpiles().size(), 1U);
    // The heap turns up out of sight, and the hint says it lies further along.
    const QQuickItem* first = searching->Trashpiles().front()->Rect;
    EXPECT_TRUE(first->x() >= yard->width() || first->x() + first->width() <= 0.0)
        << first->x() << " in a window of " << yard->width();
    EXPECT_EQ(searching->NextPile(), first);

    const float fill = Bin()->Durability();
    auto* pile = DigNewest();
    // One pile dug through wears the bin down by 0.025 to 0.085. The extra 1e-6 allows for float
    // rounding at both ends.
    EXPECT_GE(fill - Bin()->Durability(), 0.025F - 1e-6F);
    EXPECT_LE(fill - Bin()->Durability(), 0.085F + 1e-6F);
    EXPECT_EQ(searching->Trashpiles().size(), 2U);
    const auto tiles = pile->Items();
    ASSERT_GE(tiles.size(), 1U);
    ASSERT_LE(tiles.size(), 3U);

    const auto found = tiles.front()->Data();
    // Noted before the drop, because the tile leaves the pile then, and compared with the bag's
    // contents after closing.
    const auto type = found->Type;
    const int count = found->Count.Value();
    Carry(tiles.front(), bag);
    // Counts finds and not pieces, so a stack of several still adds 1.
    EXPECT_EQ(searching->ValueCollected(), 1);
    EXPECT_EQ(pile->Items().size(), tiles.size() - 1);
    if (tiles.size() > 1) {
        // Let go above the bag, a find stays in the yard and is not counted.
        Carry(tiles[1], yard);
        EXPECT_EQ(searching->ValueCollected(), 1);
        EXPECT_EQ(pile->Items().size(), tiles.size() - 1);
    }
    // What was dropped on the bag is only set aside so far. The inventory receives it at Close.
    EXPECT_TRUE(Player().Inventory->Storage.Empty());

    searching->Close();
    EXPECT_FALSE(searching->IsActive());
    EXPECT_FLOAT_EQ(slot->World->TimeScale().Value(), 1.0F);
    ASSERT_EQ(Player().Inventory->Storage.Count(), 1U);
    EXPECT_EQ(Player().Inventory->Storage[0]->Type, type);
    EXPECT_EQ(Player().Inventory->Storage[0]->Count.Value(), count);
    // Closing clears the yard and gives each tile back to its pool, including finds that were
    // never carried to the bag.
    EXPECT_TRUE(searching->Trashpiles().empty());
    EXPECT_EQ(root->findChild<Engine::ObjectPool*>("finds")->ActiveCount(), 0);
}

TEST_F(SearchingTest, AGameThatCannotGiveAnythingDoesNotOpenAndSaysWhy)
{
    struct Case
    {
        const char* name;
        std::function<void()> setUp;
        Mode mode;
        const char* message;
        /// Piles that the refused opening leaves in the yard.
        std::size_t piles;
    };
    // The bag is checked after a pile has been laid out, so the full bag leaves one behind, while
    // an empty bin is refused before that. Eight stacks of 20 bottles leave no room for another
    // bottle.
    const std::vector<Case> cases {
        {"full bag", [this] { Carry(ItemType::Apple, 1, 8); }, Mode::Searching, "noSpace", 1},
        {"picked-clean bin", [this] { Bin()->SetDurability(0.0F); }, Mode::Searching, "trashcanEmpty", 0},
        {"no room for bottles", [this] { Carry(ItemType::Bottle, 20, 8); }, Mode::CollectingBottle, "noSpace",
            0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case before the next one is set up; otherwise the apples would also
        // block the bin case, and the empty bin would spoil those after it.
        Player().Inventory->Storage.Clear();
        Bin()->SetDurability(1.0F);
        c.setUp();
        // Piles left by earlier refusals are still in the yard, so each case compares with the
        // number before its own opening.
        const std::size_t piles = searching->Trashpiles().size();
        searching->Open(c.mode);
        EXPECT_FALSE(searching->IsActive());
        EXPECT_FLOAT_EQ(slot->World->TimeScale().Value(), 1.0F);
        EXPECT_TRUE(Texts(c.message).contains(Message())) << Message().toStdString();
        // The pile of a refused opening stays in the yard.
        EXPECT_EQ(searching->Trashpiles().size() - piles, c.piles);
    }
}

TEST_F(SearchingTest, TheLastPlaceInTheBagClosesThePanelWithTheFindPackedAndNoTileLeftOut)
{
    Carry(ItemType::Apple, 1, 7);
    searching->Open(0);
    auto* pile = DigNewest();
    // Seven apples and this find make eight, so the drop itself closes the panel, packs the find
    // and shows the message. Any other tiles of the pile must go back to the pool with it.
    Carry(pile->Items().front(), bag);
    EXPECT_FALSE(searching->IsActive());
    EXPECT_TRUE(Texts("noSpace").contains(Message()));
    EXPECT_EQ(Player().Inventory->Storage.Count(), 8U);
    EXPECT_EQ(root->findChild<Engine::ObjectPool*>("finds")->ActiveCount(), 0);
}

TEST_F(SearchingTest, AQuestTableGivesItsItemAndAnExtraFindOfItRestoresTheDistrictsOwnTable)
{
    bool sawExtra = false;
    bool sawFirstOnly = false;
    // Whether a second quest item turns up is a matter of chance, so openings are repeated until
    // both outcomes have been seen, 400 times at most.
    for (int opening = 0; opening < 400 && !(sawExtra && sawFirstOnly); ++opening) {
        // Set again for each opening, because an extra find puts the districts' own tables back.
        searching->ReplaceDropsForAll(DropType::DarozEriDezuro);
        searching->Open(0);
        ASSERT_TRUE(searching->IsActive());
        const auto& drops = searching->Trashpiles().back()->Drops();
        const auto isQuest
            = [](const UI::UITrashpile::ItemDrop& d) { return d.Data->Type == ItemType::DarozEriDezuro; };
        // The first find is left out, since the quest item there does not restore the tables; one
        // at any later place does.
        const bool extra = std::any_of(drops.begin() + 1, drops.end(), isQuest);
        const auto table = searching->Drops().at(GameData::DistrictSO::DistrictType::Ridezizoraviv);
        if (extra) {
            sawExtra = true;
            EXPECT_EQ(table, DropType::Ridezizoraviv);
            // Nothing is drawn after the find that restored the tables.
            EXPECT_TRUE(isQuest(drops.back()));
        } else {
            EXPECT_EQ(table, DropType::DarozEriDezuro);
            sawFirstOnly = sawFirstOnly || isQuest(drops.front());
        }
        searching->Close();
    }
    EXPECT_TRUE(sawExtra);
    EXPECT_TRUE(sawFirstOnly);
}

TEST_F(SearchingTest, CaughtCoinsArePaidWithTheirExperienceAtCloseAndNothingFallsWhileTheClockStands)
{
    searching->Open(1);
    ASSERT_TRUE(searching->IsActive());
    int caught = 0;
    for (int i = 0; i < 3; ++i) {
        const int amount = CatchOne(Mode::Begging);
        ASSERT_GE(amount, 1);
        caught += amount;
    }
    EXPECT_EQ(searching->ValueCollected(), caught);
    // Coins take no room in the bag, so this game sets no limit on what can be collected.
    EXPECT_EQ(searching->MaxValueCanCollect(), INT_MAX);

    // A coin caught twice counts once.
    const auto pieces = Catchables(Mode::Begging);
    // The last catch may have left nothing in the air, in which case the double catch is not
    // tried.
    if (!pieces.empty()) {
        searching->SearchingPrefabCatch(pieces.front());
        const int after = searching->ValueCollected();
        searching->SearchingPrefabCatch(pieces.front());
        EXPECT_EQ(searching->ValueCollected(), after);
    }

    // Another panel over it stops the clock, and nothing new falls.
    panels->Add(0.0F);
    // The first 200 frames let pieces already in the air leave play. The second 200 would then
    // show any new one.
    Frames(200);
    const auto before = searching->CatchablesInPlay();
    Frames(200);
    EXPECT_LE(searching->CatchablesInPlay(), before);
    EXPECT_EQ(searching->CatchablesInPlay(), 0U);
    panels->Pop("test");

    // Both are read before closing, and afterwards must match the player's money and experience
    // exactly, which works because the slot starts with none of either.
    const int total = searching->ValueCollected();
    const int experience = searching->ExperianceAchived();
    searching->Close();
    EXPECT_EQ(Player().Money.Value(), total);
    EXPECT_EQ(Player().Leveling->Experiance().Value(), experience);
}

TEST_F(SearchingTest, BottlesGoIntoTheBagInStacksAndTheCatchThatFillsItClosesWithItsExperienceDeferred)
{
    searching->Open(2);
    // Each catch must add at least 1, so the loop ends; a catch that fails stops the test here
    // instead of looping forever.
    while (searching->ValueCollected() < 45)
        ASSERT_GE(CatchOne(Mode::CollectingBottle), 1);
    const int bottles = searching->ValueCollected();
    searching->Close();
    EXPECT_EQ(Carried(ItemType::Bottle), bottles);
    for (const auto& stack : Player().Inventory->Storage)
        EXPECT_LE(stack->Count.Value(), 20);
    // Rounds up to whole stacks of 20: 45 bottles give 64 / 20, which is 3 stacks.
    EXPECT_EQ(Player().Inventory->Storage.Count(), static_cast<std::size_t>((bottles + 19) / 20));

    // Room for one more bottle: the first catch fills it and closes the panel by itself.
    Player().Inventory->Storage.Clear();
    // Seven stacks of 20 and one of 19 make 159 bottles in a bag that holds 160.
    Carry(ItemType::Bottle, 20, 7);
    Carry(ItemType::Bottle, 19, 1);
    const int experience = Player().Leveling->Experiance().Value();
    searching->Open(2);
    ASSERT_TRUE(searching->IsActive());
    EXPECT_EQ(searching->MaxValueCanCollect(), 1);
    ASSERT_GE(CatchOne(Mode::CollectingBottle), 1);
    EXPECT_FALSE(searching->IsActive());
    EXPECT_EQ(searching->ValueCollected(), 1);
    EXPECT_EQ(Carried(ItemType::Bottle), 160);
    EXPECT_TRUE(Texts("noSpace").contains(Message()));
    // A game that closes itself over a full bag hands over the bottles but not the experience,
    // which is held back.
    EXPECT_EQ(Player().Leveling->Experiance().Value(), experience);
    // Read before the next opening, as it belongs to the game that has just closed. Opening and
    // closing another game without a catch then pays exactly this much.
    const int deferred = searching->ExperianceAchived();
    searching->Open(1);
    searching->Close();
    EXPECT_EQ(Player().Leveling->Experiance().Value(), experience + deferred);
}

TEST_F(SearchingTest, ATableOfOneDropGivesOneFindAndADrawWithoutARowTakesTheDefaultRow)
{
    // A table whose rows weigh nothing draws no row at all, and falls back on a knife.
    GameData::ContentReader reader("inline");
    auto table = std::make_shared<GameData::SearchDropSO>();
    // A maximum of 0 drops still gives one find, since a pile is never without any. The only row
    // has no chance of being drawn.
    reader.Read(*reader.Parse(R"({"DropCountMax": 0, "_drops": {"Apple": {"Chance": 0.0}}})"), *table);
    ASSERT_TRUE(reader.Errors().empty());
    // The library hands its content out as const, so the cast is needed to swap one district's
    // table. This has to come before Open, which draws the finds.
    std::const_pointer_cast<GameData::SearchDropsDictSO>(content->Shared<GameData::SearchDropsDictSO>())
        ->Drops[DropType::Ridezizoraviv]
        = table;
    // The knife's durability varies between 0.1 and 0.5, so several openings are tried to check
    // the range.
    for (int opening = 0; opening < 20; ++opening) {
        searching->Open(0);
        const auto& drops = searching->Trashpiles().back()->Drops();
        ASSERT_EQ(drops.size(), 1U);
        EXPECT_EQ(drops[0].Data->Type, ItemType::Knife);
        EXPECT_EQ(drops[0].Data->Count.Value(), 1);
        EXPECT_GE(drops[0].Data->Durabilty().Value(), 0.1F);
        EXPECT_LE(drops[0].Data->Durabilty().Value(), 0.5F);
        searching->Close();
    }
}

TEST_F(SearchingTest, TheClockShowsTheGameTimeEvenWhileClosed)
{
    // AddTime adds minutes to the clock, so the difference brings it to minute 605 of the day,
    // which is 10 hours and 5 minutes. The panel is not opened in this test.
    slot->World->AddTime(605 - slot->World->Time().Value());
    EXPECT_EQ(Find<QQuickItem>("search.time")->property("text").toString(), QStringLiteral("10:05"));
}
