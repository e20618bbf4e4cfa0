/*
 * Digs a trash pile through by clicks and follows the percentage, the finds and the state after it
 * is put away. Initialize hands over the drops and the size of a dig, and each click adds to the
 * progress. Only the click that fills it runs the finish callback and brings the finds out, on
 * tiles taken from a pool and placed in the pile's own container. Disable empties the pile and
 * makes it ready to be dug again.
 */
#include "game/ui/rows/UITrashpile.h"
#include "engine/scene/ObjectPool.h"
#include "framework/ui/ButtonEventTrigger.h"
#include "game/ui/rows/UITrashpileItem.h"
#include "tests/game/ui/UiTest.h"

using namespace tamzo;
using namespace tamzo::Test;
using ItemType = GameData::ItemSO::ItemType;

namespace {
class UITrashpileTest : public UiTest
{
protected:
    void SetUp() override
    {
        ASSERT_NE(MakeScene(R"(
import Doorstep.Engine
import Doorstep.Framework
Item {
    Item { id: parking; visible: false }
    ObjectPool {
        id: tiles
        objectName: "tiles"
        parking: parking
        prefab: Component { Item { id: tile; width: 40; height: 40; UITrashpileItem { tile: tile } } }
    }
    Item {
        id: pile
        width: 100; height: 100
        ButtonEventTrigger { id: button; objectName: "button"; anchors.fill: parent }
        Item { id: image }
        Item { id: ring; objectName: "ring"; anchors.fill: parent; UILine { id: line; anchors.fill: parent } }
        UILineDrawer { id: drawer; ulLine: line; drawType: UILineDrawer.Circle }
        Label { id: percent; objectName: "percent" }
        Item { id: finds; objectName: "finds" }
        UITrashpile {
            objectName: "pile"
            rect: pile; itemPrefab: tiles; button: button; image: image; pileProcentageTmp: percent
            durability: ring; drawer: drawer; colorArray: ["red", "green"]; itemsContainer: finds
        }
    }
})"),
            nullptr);
        pile = Find<UI::UITrashpile>("pile");
        ASSERT_NE(pile, nullptr);
    }
    [[nodiscard]] QString Percent() const { return Find<QObject>("percent")->property("text").toString(); }
    [[nodiscard]] static std::vector<UI::UITrashpile::ItemDrop> Drops(std::initializer_list<ItemType> types)
    {
        std::vector<UI::UITrashpile::ItemDrop> drops;
        // The tests look only at the type and the order of the drops, so the rest of each entry is
        // filled with plain values or left empty.
        for (const auto type : types)
            drops.push_back({std::make_shared<Gameplay::ItemData>(type, 1.0F, 1), nullptr, {}, {}});
        return drops;
    }

    UI::UITrashpile* pile = nullptr;
    int finished = 0;
    Engine::Lifetime owner;
};
} // namespace

TEST_F(UITrashpileTest, FourDigsOfThirtyPerCentDigItThroughOnceAndItsFindsComeOutInOrder)
{
    // Both ends of the dig size are 0.3, so each click adds exactly 30 per cent and the texts can
    // be checked one by one.
    pile->Initialize(Drops({ItemType::Apple, ItemType::Boot}), nullptr, nullptr, {0, 0, 30}, {0.3F, 0.3F},
        Engine::Callback<UI::UITrashpile*>(owner, [this](UI::UITrashpile*) { ++finished; }));
    EXPECT_EQ(Percent(), "0%");
    for (const char* shown : {"30%", "60%", "90%"}) {
        pile->Click();
        EXPECT_EQ(Percent(), shown);
        EXPECT_EQ(finished, 0);
        EXPECT_TRUE(pile->Items().empty());
    }
    // The fourth dig would make 120 per cent; the text stops at 100.
    pile->Click();
    EXPECT_EQ(Percent(), "100%");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Find<UI::ButtonEventTrigger>("button")->Interactable());
    EXPECT_FALSE(Find<QQuickItem>("ring")->isVisible());
    ASSERT_EQ(pile->Items().size(), 2U);
    EXPECT_EQ(pile->Items()[0]->Data()->Type, ItemType::Apple);
    EXPECT_EQ(pile->Items()[1]->Data()->Type, ItemType::Boot);
    EXPECT_EQ(pile->Items()[0]->Tile()->parentItem(), Find<QQuickItem>("finds"));

    // A click on a finished pile must neither report it again nor bring out the finds a second
    // time.
    pile->Click();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(pile->Items().size(), 2U);

    // Put away, its tiles go back to their pool and the pile can be dug again.
    pile->RemoveItem(pile->Items()[0]);
    EXPECT_EQ(pile->Items().size(), 1U);
    pile->Disable();
    EXPECT_TRUE(pile->Items().empty());
    // Two tiles were taken from the pool. RemoveItem took one off the pile's list without giving
    // it back, so Disable returns only the other and one stays active.
    EXPECT_EQ(Find<Engine::ObjectPool>("tiles")->ActiveCount(), 1);
    EXPECT_TRUE(Find<UI::ButtonEventTrigger>("button")->Interactable());
    EXPECT_TRUE(Find<QQuickItem>("ring")->isVisible());
}
