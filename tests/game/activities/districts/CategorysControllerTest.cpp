/*
 * Checks that the controller sorts category pages and their tabs into the order the current
 * district lists, behind one fixed page and tab. The fixture makes four pages with tabs and two
 * districts that use different sets of them. Start hands all of it to the controller, which moves
 * items between the main, tab and inactive containers, again whenever the saved district changes.
 * The tests read the order of the child items and the page that the scroll snap stands on.
 */
#include "game/activities/districts/CategorysController.h"
#include "engine/scene/Container.h"
#include "framework/ui/ButtonEventTrigger.h"
#include "framework/ui/ScrollSnap.h"
#include "game/model/config/DistrictsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/ui/widgets/UIIconButton.h"
#include "tests/support/QmlTest.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace tamzo;
using Category = GameData::CategorysKeys::CategoryType;
using District = GameData::DistrictSO::DistrictType;

namespace {

// The parameter type turns any derived pointer into a QObject pointer first, so the variant holds
// that type and not the item's own class.
QVariant Object(QObject* object)
{
    return QVariant::fromValue(object);
}

/// A main screen with one fixed page and tab in front of the category pages, as the game has.
class CategorysControllerTest : public ::testing::Test, private Test::WithApp
{
protected:
    CategorysControllerTest()
    {
        fixedPage.setParentItem(&mainContainer);
        fixedTab.setParentItem(&downUI);
        // This order matches neither district's list, so a correct result cannot come from
        // creation order. It also fixes the indexes in tabs: 1 is Food. Page and tab share the
        // enum's number as their name, which the tests compare.
        for (auto type : {Category::Homelessing, Category::Food, Category::Study, Category::Business}) {
            auto page = std::make_unique<QQuickItem>();
            page->setObjectName(QString::number(static_cast<int>(type)));
            page->setParentItem(&mainContainer);
            auto tab = std::make_unique<UI::ButtonEventTrigger>();
            tab->setObjectName(page->objectName());
            tab->setParentItem(&downUI);
            // The tab's button sits on the tab, as a scene puts it.
            auto* icon = new UI::UIIconButton(tab.get());
            icon->EventTrigger = tab.get();
            EXPECT_TRUE(icon->StartIn(nullptr));
            authored[QMetaEnum::fromType<Category>().valueToKey(static_cast<int>(type))]
                = QVariantMap {{"main", Object(page.get())}, {"button", Object(icon)}};
            // The map above already holds the raw pointers. Moving the owners into the vectors
            // does not move the objects, so those pointers stay valid.
            pages.push_back(std::move(page));
            tabs.push_back(std::move(tab));
        }
        design.setParentItem(&downUI);
        snap.setProperty("content", QVariant::fromValue(&mainContainer));

        auto& districts = assets->Districts;
        districts[District::Ridezizoraviv].Categorys
            = {Category::Study, Category::Homelessing, Category::Food};
        districts[District::Koltsevaya].Categorys = {Category::Business, Category::Food};
    }

    // Kept out of the constructor so that a test can name the items first. The properties and
    // registrations must be in place before StartIn, and Initialize comes after it. The container
    // ends with this method, yet later district changes must still reach the controller.
    void Start()
    {
        controller.SetCategorys(authored);
        controller.setProperty("scrollSnap", QVariant::fromValue(&snap));
        controller.setProperty("unactiveContainer", QVariant::fromValue(&unactive));
        controller.setProperty("mainContainer", QVariant::fromValue(&mainContainer));
        controller.setProperty("downUIContainer", QVariant::fromValue(&downUI));
        controller.setProperty("downUIDesign", QVariant::fromValue(&design));
        Engine::Container container;
        container.RegisterInstance(slot);
        container.RegisterInstance(assets);
        ASSERT_TRUE(controller.StartIn(&container));
        controller.Initialize();
    }

    static QStringList Names(const QQuickItem& container)
    {
        QStringList names;
        for (const auto* child : container.childItems())
            names << child->objectName();
        return names;
    }

    std::shared_ptr<Save::SlotSave> slot = std::make_shared<Save::SlotSave>();
    std::shared_ptr<GameData::DistrictsDictSO> assets = std::make_shared<GameData::DistrictsDictSO>();
    QQuickItem unactive;
    QQuickItem mainContainer;
    QQuickItem downUI;
    QQuickItem fixedPage;
    QQuickItem fixedTab;
    QQuickItem design;
    std::vector<std::unique_ptr<QQuickItem>> pages;
    std::vector<std::unique_ptr<UI::ButtonEventTrigger>> tabs;
    QVariantMap authored;
    UI::ScrollSnap snap;
    // Declared last and so destroyed first, while the items, pages, tabs and snap it was given
    // still exist.
    Gameplay::CategorysController controller;
};

} // namespace

TEST_F(CategorysControllerTest, ShowsTheDistrictsCategoriesInItsOrderAfterTheFixedPagesWithTheDesignLast)
{
    fixedPage.setObjectName("fixed");
    fixedTab.setObjectName("fixed");
    design.setObjectName("design");
    Start();
    EXPECT_EQ(controller.StartOrder(), 1);
    EXPECT_EQ(Names(mainContainer), (QStringList {"fixed", "4", "0", "2"}));
    EXPECT_EQ(Names(downUI), (QStringList {"fixed", "4", "0", "2", "design"}));
    // Business is not in this district. Its page and its tab are both put aside, and as they share
    // a name it appears twice.
    EXPECT_EQ(Names(unactive), (QStringList {"7", "7"}));
    EXPECT_EQ(snap.PageCount(), 4);

    slot->Player->Map->District.Set(District::Koltsevaya);
    EXPECT_EQ(Names(mainContainer), (QStringList {"fixed", "7", "2"}));
    EXPECT_EQ(Names(downUI), (QStringList {"fixed", "7", "2", "design"}));
    EXPECT_EQ(snap.PageCount(), 3);
}

TEST_F(CategorysControllerTest, ATabScrollsToItsOwnPageWhereverTheDistrictPutIt)
{
    Start();
    // In Ridezizoraviv food is the third category page, after the fixed page: page 3.
    emit tabs[1]->pointerClickEvent();
    EXPECT_EQ(snap.CurrentPage(), 3);

    // In Koltsevaya it comes right after business.
    slot->Player->Map->District.Set(District::Koltsevaya);
    // The same tab now has to reach another page: fixed is 0, Business 1 and Food 2. An index
    // remembered from the first district would still give 3.
    emit tabs[1]->pointerClickEvent();
    EXPECT_EQ(snap.CurrentPage(), 2);
}
