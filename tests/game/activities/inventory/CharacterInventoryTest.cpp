/*
 * Drives the open bag through 400 pseudo-random steps of drags, item buttons and passing time, and
 * compares screen and model after a step that was not skipped. The model is the slot's inventory
 * data, which holds items by shared pointer in storage, accessories and clothes. The helpers work
 * out from it which tile belongs where and what the attribute rates should be. The items taken
 * before the first step are the reference, so a lost or doubled one shows at the step that caused
 * it. Items go into the slot before the inventory starts, since starting reads what the slot
 * holds.
 */
#include "framework/ui/ScrollSnap.h"
#include "game/activities/inventory/ChooseItemConstructable.h"
#include "tests/game/activities/inventory/BagScope.h"

#include <QMetaEnum>

#include <algorithm>
#include <map>
#include <random>
#include <set>

using namespace tamzo;
using Attr = GameData::AttributeKeys::AttributeType;
using Action = GameData::ItemSO::ActionType;
using Gameplay::CharacterInventory;

namespace {
class CharacterInventoryTest : public Test::BagTest
{
protected:
    /// Every item the character has, each listed as often as it sits somewhere.
    [[nodiscard]] std::multiset<Item> Everything() const
    {
        // A multiset keeps doubles: an item that sits both in the bag and in a slot counts twice
        // here, where a plain set would hide it. Items compare by pointer, so two things of one
        // type stay apart.
        std::multiset<Item> all;
        all.clear();
        for (const auto& item : Bag().Storage)
            all.insert(item);
        for (const auto& item : Bag().Accessories)
            all.insert(item);
        for (const auto& [slot, item] : Bag().Clothes)
            all.insert(item);
        return all;
    }
    /// The rates that what is on and not broken should give.
    [[nodiscard]] std::map<Attr, float> ExpectedRates() const
    {
        std::map<Attr, float> rates;
        auto add = [&](const Item& item) {
            // A broken item gives nothing, while one with a trace of durability left gives its
            // full value: the rates do not shrink with wear.
            if (item->Durabilty().Value() <= 0.0F)
                return;
            for (const auto& [attribute, value] : items->Find(item->Type)->Attributes)
                rates[attribute] += value;
        };
        for (const auto& item : Bag().Accessories)
            add(item);
        for (const auto& [slot, item] : Bag().Clothes)
            add(item);
        return rates;
    }
    void ExpectRatesRight() const
    {
        auto expected = ExpectedRates();
        // The lookup gives zero for an attribute that nothing worn touches, so a rate left behind
        // by an item that came off fails too.
        for (const auto attribute :
            {Attr::Health, Attr::Satiety, Attr::Cheerfulness, Attr::Happiness, Attr::Temperature})
            EXPECT_NEAR(Rate(attribute), expected[attribute], 1e-5F) << static_cast<int>(attribute);
    }
    [[nodiscard]] QQuickItem* Container(const char* placement) const
    {
        return inventory->Placements().value(QString::fromLatin1(placement)).value<QQuickItem*>();
    }
    /// Each item once, each with its own tile in the container of its place, in the order of its list.
    void ExpectEachItemOnceInPlace(const std::multiset<Item>& start) const
    {
        // An ASSERT leaves just this helper, or just the lambda it stands in. The caller runs on
        // and has to look at HasFailure itself.
        ASSERT_EQ(Everything(), start);
        EXPECT_LE(Bag().Storage.Count(), 8U);
        EXPECT_LE(Bag().Accessories.Count(), 4U);
        const auto expectOrder = [this](const auto& list, const char* placement) {
            std::vector<QQuickItem*> order;
            for (const auto& item : list) {
                ASSERT_NE(Tile(item), nullptr);
                EXPECT_TRUE(Tile(item)->isVisible()) << placement;
                order.push_back(Tile(item));
            }
            std::vector<QQuickItem*> shown;
            for (auto* child : Container(placement)->childItems())
                shown.push_back(child);
            // Comparing the whole child list catches a wrong order and also a stray tile whose
            // item has moved elsewhere.
            EXPECT_EQ(shown, order) << placement;
        };
        // The order check says nothing about height, so a tile left where the finger let go could
        // pass there and fail here.
        const auto expectInRow = [this](const auto& list) {
            for (const auto& item : list)
                EXPECT_EQ(Tile(item)->y(), 0.0) << "a dropped accessory keeps its height";
        };
        expectOrder(Bag().Storage, "Inventory");
        expectInRow(Bag().Accessories);
        expectOrder(Bag().Accessories, "Accessories");
        for (const auto& [slot, item] : Bag().Clothes) {
            EXPECT_EQ(CharacterInventory::ClothsActions().at(items->Find(item->Type)->Action), slot);
            // The scene's slot map is keyed by the names of the enum values, so the value is
            // turned into its name first.
            const char* name = QMetaEnum::fromType<Gameplay::InventoryData::ClothSlot>().valueToKey(
                static_cast<int>(slot));
            ASSERT_NE(Tile(item), nullptr);
            EXPECT_TRUE(Tile(item)->isVisible()) << name;
            EXPECT_EQ(Tile(item)->parentItem(),
                inventory->ClothSlots().value(QString::fromLatin1(name)).value<QQuickItem*>());
        }
    }
    void ShowPage(int page)
    {
        auto* snap = inventory->property("scrollSnap").value<UI::ScrollSnap*>();
        ASSERT_NE(snap, nullptr);
        snap->ChangePage(page);
        // Positions read while the page still scrolls would be stale by the time of the drag.
        Frames(30);
    }
    [[nodiscard]] bool OnScreen(QPointF world) const
    {
        return std::abs(world.x()) < 190 && std::abs(world.y()) < 390;
    }
};
} // namespace

TEST_F(CharacterInventoryTest, RandomDragsSwapsAndButtonsNeverLoseOrDoubleAnItemAndKeepTheRatesRight)
{
    // The count is read before the item goes in, so durability runs from 0.40 for the cap to 0.89
    // for the lavash. These eight fill the bag, so taking something off has to cope with a lack of
    // room from the start.
    for (const auto type : {ItemType::Cap, ItemType::Hat, ItemType::TShirt, ItemType::Jacket, ItemType::Jeans,
             ItemType::Sunglasses, ItemType::Bag, ItemType::Lavash})
        Carry(type, 0.4F + 0.07F * static_cast<float>(Bag().Storage.Count()));
    Bag().AddCloth(Gameplay::InventoryData::ClothSlot::Feet,
        std::make_shared<Gameplay::ItemData>(ItemType::Sneakers, 0.9F, 1));
    Bag().AddAccessory(std::make_shared<Gameplay::ItemData>(ItemType::Heater, 0.8F, 1));
    Bag().AddAccessory(
        std::make_shared<Gameplay::ItemData>(ItemType::Insoles, 0.0F, 1)); // broken: no effects
    Bag().AddAccessory(std::make_shared<Gameplay::ItemData>(ItemType::Blanket, 1.0F, 1));
    Start();
    inventory->Open();
    Frames(20);
    const auto start = Everything();
    ExpectRatesRight();

    // A fixed seed repeats the walk on the same toolchain. The distribution may turn the same
    // draws into other numbers with another standard library.
    std::mt19937 random(20261229);
    const auto pick
        = [&random](auto from, auto to) { return std::uniform_int_distribution<>(from, to)(random); };
    const std::vector<std::string> targets {"bag.slot.Head", "bag.slot.Body", "bag.slot.Leg", "bag.slot.Feet",
        "bag.accessory.0", "bag.accessory.1", "bag.accessory.2", "bag.accessory.3", "bag.place.0",
        "bag.place.2", "bag.place.5", "bag.place.7"};
    int drags = 0;
    int swaps = 0;
    // Where each item is, to count the steps that really moved something.
    const auto layout = [this] {
        std::vector<Item> where(Bag().Storage.begin(), Bag().Storage.end());
        where.insert(where.end(), Bag().Accessories.begin(), Bag().Accessories.end());
        for (const auto& [slot, worn] : Bag().Clothes)
            where.push_back(worn);
        return where;
    };
    int moved = 0;
    for (int step = 0; step < 400; ++step) {
        const int kind = pick(0, 9);
        const auto before = layout();
        // `item` refers into this copy, which therefore has to live until the end of the step.
        const auto all = std::vector<Item>(start.begin(), start.end());
        const Item& item = all[static_cast<std::size_t>(pick(0, static_cast<int>(all.size()) - 1))];
        if (kind < 7) {
            ShowPage(pick(0, 1));
            // Only what the finger can reach on the page that shows.
            if (!OnScreen(WorldOf(item)))
                continue;
            QPointF to;
            if (kind < 3) {
                const Item& other = all[static_cast<std::size_t>(pick(0, static_cast<int>(all.size()) - 1))];
                // Read after the page change, because world positions move with the page. The
                // other item can be the dragged one itself, which makes a drop within 12 dp of its
                // own place.
                to = WorldOf(other) + QPointF(pick(-12, 12), pick(-12, 12));
                ++swaps;
            } else if (kind < 6) {
                to = WorldOf(
                    targets[static_cast<std::size_t>(pick(0, static_cast<int>(targets.size()) - 1))].c_str());
            } else {
                // This range lies inside the bounds of OnScreen, so such a drop is not skipped by
                // the check below.
                to = QPointF(pick(-170, 170), pick(-250, 250));
            }
            if (!OnScreen(to))
                continue;
            Drag(item, to);
            ++drags;
        } else if (kind < 9) {
            // The buttons that move things; using would eat the lavash.
            const auto action = items->Find(item->Type)->Action;
            if (action != Action::Use)
                inventory->PerformAction(action, item);
        } else {
            // Wear during this time may break something, and then its rate has to go at once.
            slot->World->AddTime(pick(1, 240));
        }
        ExpectEachItemOnceInPlace(start);
        ExpectRatesRight();
        moved += layout() != before ? 1 : 0;
        // Stops at the first bad step, so the number printed is that of the step which did the
        // damage.
        if (HasFailure())
            FAIL() << "after step " << step;
    }
    // Skipped steps check nothing, so these floors make sure that enough drags were made and
    // enough steps changed the layout.
    EXPECT_GT(drags, 100);
    EXPECT_GT(swaps, 30);
    EXPECT_GT(moved, 80);
}
