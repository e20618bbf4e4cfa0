/*
 * Opens and closes list screens on one ScrollPanel and checks which zone shows, how many panels
 * are held and which close callbacks run. Two CountingLists share the panel's controller and pool;
 * calls go in through a list's Open or the controller, and results are read from the lists'
 * counters, item visibility and panels->Count(). Visibility is checked after Frames(20), so that
 * the scene has had frames in which to follow the call.
 */
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "framework/localization/LocalizationManager.h"
#include "game/model/world/TimeScaleHandler.h"
#include "tests/game/ui/widgets/ListScope.h"
#include "tests/support/QmlTest.h"

#include <QQuickItem>

using namespace tamzo;

namespace {
class ScrollPanelTest : public Test::QmlTest
{
protected:
    void SetUp() override
    {
        strings.Initialize();
        strings.SelectLocale("en");
        tamzo::Test::RegisterListTypes();
        // Both slots must be filled before Make, because the ListScope in the scene registers what
        // they hold.
        tamzo::Test::ListScope::Panels() = panels;
        // The library is held as const here while the slot takes a mutable one; the cast shares
        // the same object and copies nothing.
        tamzo::Test::ListScope::Content() = std::const_pointer_cast<GameData::ContentLibrary>(content);
        ASSERT_NE(Make(R"(
import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Test
ListScope {
    ScrollPanel { id: panel; anchors.fill: parent }
    CountingList { objectName: "craft"; type: ScrollPanelController.Craft; controller: panel.controller; pool: pool; scrollPanelConfigSO: "Craft" }
    CountingList { objectName: "shop"; type: ScrollPanelController.Shop; controller: panel.controller; pool: pool; scrollPanelConfigSO: "Pharmacy" }
    ObjectPool { id: pool; prefab: Component { Item {} } }
})"),
            nullptr);
        // A QML warning fails the test, so a broken binding or a misnamed property can't pass
        // unnoticed.
        for (const auto& warning : warnings)
            ADD_FAILURE() << warning;
        controller = Find<Gameplay::ScrollPanelController>("list.controller");
        craft = Find<tamzo::Test::CountingList>("craft");
        shop = Find<tamzo::Test::CountingList>("shop");
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override
    {
        // The slots are static and would otherwise keep this test's handler and content alive into
        // the next one.
        tamzo::Test::ListScope::Panels() = nullptr;
        tamzo::Test::ListScope::Content() = nullptr;
    }
    // The name must exist in the scene, as the result of Find is used unchecked. An item under a
    // hidden ancestor counts as not visible too.
    [[nodiscard]] bool Shown(const char* name) const { return Find<QQuickItem>(name)->isVisible(); }
    /// The clock runs only with no panel held.
    [[nodiscard]] bool ClockHeld() const { return panels->Count() > 0; }

    // Order matters: each scope comes after the object it refers to, and the panels after the
    // world and clock they are built from, so destruction runs the other way round.
    std::unique_ptr<Engine::Preferences> preferences = Engine::Preferences::InMemory();
    Engine::Preferences::Scope preferencesScope {*preferences};
    Engine::LocalizationSystem strings;
    Engine::LocalizationSystem::Scope stringsScope {strings};
    std::shared_ptr<const GameData::ContentLibrary> content
        = GameData::ContentLibrary::Load(Engine::Paths::ContentRoot());
    std::shared_ptr<Gameplay::World> world = std::make_shared<Gameplay::World>();
    Engine::Lifetime clock;
    std::shared_ptr<Gameplay::PanelsHandler> panels = std::make_shared<Gameplay::PanelsHandler>(
        std::make_shared<Gameplay::TimeScaleHandler>(world, clock));
    Gameplay::ScrollPanelController* controller = nullptr;
    tamzo::Test::CountingList* craft = nullptr;
    tamzo::Test::CountingList* shop = nullptr;
};
} // namespace

TEST_F(ScrollPanelTest, AScreenOpensItsOwnZoneWithItsHeaderAndHoldsTheClockOnce)
{
    // The expectations come from the loaded content, so they follow the config when its sort or
    // text element is switched on or off.
    const auto& pharmacy = *content->Find<GameData::ScrollPanelSO>("Pharmacy");
    shop->Open();
    Frames(20);
    EXPECT_TRUE(Shown("list.zone.Shop"));
    EXPECT_FALSE(Shown("list.zone.Craft"));
    EXPECT_EQ(Find<QQuickItem>("list.title")->property("text").toString().toStdString(),
        Localization::LocalizationManager::GetString(pharmacy.Name.ToText()));
    EXPECT_EQ(Shown("list.sort"), pharmacy.HasSortElement);
    EXPECT_EQ(Shown("list.text"), pharmacy.HasTextElement);
    EXPECT_EQ(shop->Defaults, pharmacy.HasSortElement ? 1 : 0);
    // Opening again (a shop changing its stock) holds the clock no more than once.
    shop->Open();
    EXPECT_EQ(panels->Count(), 1U);
    controller->SwitchSort();
    EXPECT_EQ(shop->Switches, pharmacy.HasSortElement ? 1 : 0);
    controller->Close();
    Frames(20);
    EXPECT_EQ(panels->Count(), 0U);
    EXPECT_FALSE(Shown("list"));
    // The sort belonged to the screen that was open: it goes with it.
    controller->SwitchSort();
    EXPECT_EQ(shop->Switches, pharmacy.HasSortElement ? 1 : 0);
    // A second Close with nothing open must leave the count at 0.
    controller->Close();
    EXPECT_EQ(panels->Count(), 0U);
}

TEST_F(ScrollPanelTest, ACloseOverrideOnlyRunsTheOverride)
{
    craft->Open();
    int overrides = 0;
    int closes = 0;
    // Declared after the counters, so it ends before the integers that the callbacks capture by
    // reference.
    Engine::Lifetime owner;
    controller->OnCloseOverrideAction = Engine::Callback<>(owner, [&overrides] { ++overrides; });
    controller->OnCloseAction = Engine::Callback<>(owner, [&closes] { ++closes; });
    controller->Close();
    Frames(20);
    EXPECT_EQ(overrides, 1);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(Shown("list"));
    EXPECT_EQ(panels->Count(), 1U);
    // Without the override the same call closes normally: the close action runs once and the count
    // falls from 1 to 0.
    controller->OnCloseOverrideAction.Reset();
    controller->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(panels->Count(), 0U);
}
