/*
 * Builds small QML scenes and checks how the engine's parts behave in them: injection and start
 * order, pooling, state machines, triggers, canvas geometry and the pointer. The test components
 * write what happens to them into a shared journal, and many tests compare it whole, so a hook
 * that runs twice or out of turn fails them. Some effects are expected inside the call that causes
 * them and others need frames to pass, which is why the tests run frames at some points and not at
 * others.
 */
#include "engine/scene/Canvas.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/LifetimeScope.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/Pointer.h"
#include "engine/scene/RectTransform.h"
#include "tests/engine/scene/TestComponents.h"
#include "tests/support/QmlTest.h"

#include "doorstep_qml_plugins.h"

#include <QQmlEngine>
#include <QTest>

using namespace tamzo;
using namespace tamzo::Test;

namespace {
class SceneTest : public QmlTest
{
protected:
    SceneTest()
    {
        // QML types are registered for the whole process, while the fixture is built anew for each
        // test, so a static initializer does it once.
        static const bool registered = [] {
            qmlRegisterType<Service>("Doorstep.Test", 1, 0, "Service");
            qmlRegisterType<SpecialService>("Doorstep.Test", 1, 0, "SpecialService");
            qmlRegisterType<Consumer>("Doorstep.Test", 1, 0, "Consumer");
            qmlRegisterType<RecordScope>("Doorstep.Test", 1, 0, "RecordScope");
            return true;
        }();
        (void)registered;
        // The journal outlives a test, so entries of the one before must not leak into this one.
        Journal().clear();
    }
};
} // namespace

TEST_F(SceneTest, ScopeInjectsByTypeAndStartsComponentsInSceneOrder)
{
    auto* scene = Make(R"(
import QtQuick
import Doorstep.Engine
import Doorstep.Test
RecordScope {
    money: 500
    components: [special]
    SpecialService { id: special }
    Item {
        Consumer { tag: "a" }
        LifetimeScope { Consumer { tag: "b" } }
    }
    Consumer { tag: "c" }
})");
    ASSERT_NE(scene, nullptr);
    // Woken as the scene completes them (last to first), started by the scope first to last; a nested
    // scope sees what the outer one registers, the plain instance included.
    EXPECT_EQ(Journal(),
        QStringList({"awake c", "awake b", "awake a", "start a tamzo::Test::SpecialService 500", "enable a",
            "start b tamzo::Test::SpecialService 500", "enable b", "start c tamzo::Test::SpecialService 500",
            "enable c"}));
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(SceneTest, ComponentWithNothingToInjectNamesTheFieldAndDoesNotStart)
{
    Make(R"(
import QtQuick
import Doorstep.Engine
import Doorstep.Test
RecordScope {
    Consumer { objectName: "lonely"; tag: "x" }
})");
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NE(warnings[0].find("Scene.qml:6"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("Consumer 'lonely' has nothing to inject into 'service'"), std::string::npos)
        << warnings[0];
    EXPECT_FALSE(Find<Consumer>("lonely")->IsStarted());
    // Waking comes before injection, so it is logged even though the start is withheld.
    EXPECT_EQ(Journal(), QStringList({"awake x"}));
}

TEST_F(SceneTest, ComponentsFollowTheirItemInAndOutOfTheHierarchy)
{
    auto* scene = Make(R"(
import QtQuick
import Doorstep.Engine
import Doorstep.Test
RecordScope {
    components: [service]
    Service { id: service }
    Item {
        objectName: "outer"
        Item { objectName: "inner"; visible: false; Consumer { tag: "t" } }
    }
})");
    ASSERT_NE(scene, nullptr);
    auto* outer = Find<QQuickItem>("outer");
    auto* inner = Find<QQuickItem>("inner");
    // The item begins hidden, so its component has been woken and no more. Showing it the first
    // time starts and enables it.
    inner->setVisible(true);
    // Hiding the outer item disables the component although its own item was not touched. Showing
    // it again enables it without a second start.
    outer->setVisible(false);
    outer->setVisible(true);
    EXPECT_EQ(Journal(),
        QStringList({"awake t", "start t tamzo::Test::Service 0", "enable t", "disable t", "enable t"}));
}

TEST_F(SceneTest, PoolReusesItemsAndStartsTheirComponentsInTheScope)
{
    auto* scene = Make(R"(
import QtQuick
import Doorstep.Engine
import Doorstep.Test
RecordScope {
    components: [service]
    Service { id: service }
    Item { id: parking; objectName: "parking" }
    Item { id: list; objectName: "list" }
    ObjectPool {
        objectName: "pool"; parking: parking; preload: 2
        prefab: Component { Item { Consumer { tag: "row" } } }
    }
})");
    ASSERT_NE(scene, nullptr);
    auto* pool = Find<Engine::ObjectPool>("pool");
    auto* list = Find<QQuickItem>("list");
    // Two items were made ahead, so taking one leaves one parked.
    auto* first = pool->Spawn(list);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parentItem(), list);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(pool->ParkedCount(), 1);
    pool->Despawn(first);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->parentItem(), Find<QQuickItem>("parking"));
    // Two items are parked at this point, and the one returned last comes out first.
    EXPECT_EQ(pool->Spawn(list), first);
    auto* second = pool->Spawn(list);
    // The second spawn used the other item made ahead, so the pool is empty here and has to make a
    // new one instead of answering null.
    auto* third = pool->Spawn(list);
    EXPECT_NE(third, nullptr);
    EXPECT_NE(second, third);
    EXPECT_EQ(pool->ActiveCount(), 3);
    // Two made ahead, one more on demand; each row's component started once, when it was made.
    EXPECT_EQ(Journal().filter(QStringLiteral("start row")).size(), 3);
}

TEST_F(SceneTest, StateMachineEntersExitsAndReentersInsideTheCall)
{
    TrafficLight light;
    light.StartIn(nullptr);
    EXPECT_EQ(Journal(), QStringList({"enter 0"}));
    light.TransitionToState(Qt::Checked);
    // The journal shows states by number: Qt's check states are 0 for unchecked, 1 for partially
    // checked and 2 for checked.
    EXPECT_EQ(light.GetCurrentStateEnumValue(), Qt::Checked);
    // Together with the update that follows, this adds a single enter and no exit, since the state
    // is not left.
    light.TransitionToState(Qt::Checked);
    light.UpdateState();
    EXPECT_EQ(Journal(), QStringList({"enter 0", "exit 0", "enter 2", "enter 2"}));

    // From -1 the default is taken without an enter hook; a closed gate withholds the hook.
    Journal().clear();
    light.TransitionToState(-1);
    EXPECT_EQ(light.GetCurrentStateEnumValue(), Qt::PartiallyChecked);
    light.allowEnter = false;
    light.TransitionToState(Qt::Unchecked);
    // Leaving a state still logs its exit in both cases: neither the default nor the closed gate
    // holds that hook back, and no enter is logged.
    EXPECT_EQ(Journal(), QStringList({"exit 2", "exit 1"}));
}

TEST_F(SceneTest, StateMachineUpdatesEveryFrameOnlyWhenAskedTo)
{
    TrafficLight quiet;
    quiet.StartIn(nullptr);
    Frames(2);
    // Checked before the second machine exists, so the empty answer speaks for the one that did
    // not ask for updates.
    EXPECT_EQ(loop.IdleFor(), std::nullopt);
    TrafficLight busy;
    // Asked for before the start, so the machine is already set to update when it begins.
    busy.Tick(true);
    busy.StartIn(nullptr);
    // Drops the enter entries of both machines, leaving one update for each of the two frames.
    Journal().clear();
    Frames(2);
    EXPECT_EQ(Journal(), QStringList({"update 0", "update 0"}));
}

TEST_F(SceneTest, TriggerHearsCollidersEnterAndLeaveAtFixedSteps)
{
    auto* scene = Make(R"(
import QtQuick
import Doorstep.Engine
Item {
    width: 400; height: 800
    property var log: []
    Item {
        objectName: "catcher"; x: 100; y: 100; width: 50; height: 50
        Collider2D {
            isTrigger: true
            onTriggerEnter: (other) => log.push("enter " + other.tag)
            onTriggerExit: (other) => log.push("exit " + other.tag)
        }
    }
    Item { objectName: "coin"; x: 300; y: 300; width: 20; height: 20; Collider2D { tag: "coin"; radius: 10 } }
})");
    ASSERT_NE(scene, nullptr);
    auto* coin = Find<QQuickItem>("coin");
    // The coin starts well outside the catcher, so steps without a touch must log nothing.
    Frames(3);
    EXPECT_TRUE(scene->property("log").toStringList().isEmpty());
    // The catcher spans 100 to 150 on both axes and the coin now spans 120 to 140, fully inside.
    // Overlaps are looked for at fixed steps, so frames must pass before the trigger hears of it.
    coin->setPosition({120, 120});
    Frames(3);
    coin->setPosition({300, 300});
    Frames(2);
    coin->setPosition({120, 120});
    Frames(2);
    // No frame is run after this, so hiding a collider has to report the exit at once.
    coin->setVisible(false);
    EXPECT_EQ(scene->property("log").toStringList(),
        QStringList({"enter coin", "exit coin", "enter coin", "exit coin"}));
    // The hidden coin no longer counts, which leaves the catcher's own collider.
    EXPECT_EQ(Engine::Physics2D::Shared().ActiveCount(), 1U);
}

TEST_F(SceneTest, RectTransformSpeaksTheRulesGeometry)
{
    auto* scene = Make(R"(
import QtQuick
import Doorstep.Engine
Item {
    Canvas {
        objectName: "canvas"
        Item {
            objectName: "panel"; x: 100; y: 200; width: 200; height: 100
            Item { objectName: "dot"; x: 90; y: 40; width: 20; height: 20 }
        }
    }
})");
    ASSERT_NE(scene, nullptr);
    auto* canvas = Find<Engine::Canvas>("canvas");
    EXPECT_EQ(canvas->size(), QSizeF(400, 800));
    Engine::RectTransform panel(Find<QQuickItem>("panel"));
    Engine::RectTransform dot(Find<QQuickItem>("dot"));
    // Positions are measured between centres with y pointing up. The panel's centre is at (200,
    // 250) in the item and the canvas centre at (200, 400), which gives (0, 150).
    EXPECT_EQ(panel.LocalPosition(), QPointF(0, 150));
    EXPECT_EQ(dot.LocalPosition(), QPointF(0, 0));
    EXPECT_EQ(dot.WorldPosition(), QPointF(0, 150));
    EXPECT_EQ(panel.Rect(), QRectF(-100, -50, 200, 100));
    dot.SetWorldPosition({50, 100});
    // The world point (50, 100) less the panel's (0, 150) is (50, -50).
    EXPECT_EQ(dot.LocalPosition(), QPointF(50, -50));
    dot.SetLocalRotation(30);
    // With y pointing up a turn has the opposite sign from the item's own rotation.
    EXPECT_EQ(dot.Item()->rotation(), -30);
    panel.SetLocalScale({2, 2, 1});
    EXPECT_EQ(dot.WorldScale(), QPointF(2, 2));
    // The parent's scale stretches the offset too: (0, 150) plus twice (50, -50) is (100, 50).
    EXPECT_EQ(dot.WorldPosition(), QPointF(100, 50));
    // A mirrored axis has to come back with its sign.
    dot.SetLocalScale({-1, 1, 1});
    EXPECT_EQ(dot.LocalScale(), QVector3D(-1, 1, 1));
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST(CanvasTest, FitsTheDesignAndGivesTheLongSideMoreRoomUpToItsLimit)
{
    struct Case
    {
        QSizeF window;
        QSizeF canvas;
        qreal scale;
    };
    // The scale is the smaller of width / 400 and height / 800, and the side with room left may
    // grow up to 430 or 930. For 1080 by 2340 the ratios are 2.7 and 2.925, so the scale is 2.7
    // and the height 2340 / 2.7 = 866.67. For 1920 by 1080 the scale is 1.35, and the width of
    // about 1422 is cut to 430.
    const Case cases[] = {
        {{400, 800}, {400, 800}, 1.0},
        {{800, 1600}, {400, 800}, 2.0},
        {{1080, 2340}, {400, 866.6666666}, 2.7},
        {{720, 1280}, {450 > 430 ? 430 : 450, 800}, 1.6},
        {{1920, 1080}, {430, 800}, 1.35},
        {{400, 2000}, {400, 930}, 1.0},
    };
    for (const auto& c : cases) {
        qreal scale = 0;
        const QSizeF size = Engine::Canvas::SizeFor(c.window, {400, 800}, {430, 930}, &scale);
        EXPECT_NEAR(size.width(), c.canvas.width(), 1e-3) << c.window.width() << "x" << c.window.height();
        EXPECT_NEAR(size.height(), c.canvas.height(), 1e-3) << c.window.width() << "x" << c.window.height();
        EXPECT_NEAR(scale, c.scale, 1e-9);
    }
}

TEST_F(SceneTest, PointerReportsTheFingerInWorldSpaceWithoutTakingTheTouch)
{
    window->show();
    auto* scene = Make(R"(
import QtQuick
import Doorstep.Engine
Item {
    Canvas {
        MouseArea { objectName: "area"; anchors.fill: parent; property int presses: 0; onPressed: presses += 1 }
    }
})");
    ASSERT_NE(scene, nullptr);
    auto& pointer = Engine::Pointer::Shared();
    pointer.Watch(window.get());
    std::vector<QPointF> moves;
    // The press itself is reported as well as the move, so the first entry is the point where the
    // finger went down.
    auto moved = pointer.Moved().Connect([&](const QPointF& at) { moves.push_back(at); });
    QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(200, 400));
    EXPECT_TRUE(pointer.IsPressed());
    QTest::mouseMove(window.get(), QPoint(250, 300));
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(250, 300));
    EXPECT_FALSE(pointer.IsPressed());
    ASSERT_GE(moves.size(), 2U);
    EXPECT_EQ(moves.front(), QPointF(0, 0));
    // The window point (250, 300) is 50 right of the centre (200, 400) and 100 above it, which is
    // (50, 100) with y up.
    EXPECT_EQ(moves.back(), QPointF(50, 100));
    // The area under the finger still got its press, so watching does not swallow events.
    EXPECT_EQ(Find<QQuickItem>("area")->property("presses").toInt(), 1);
    // The pointer is shared and outlives this test, so it must let go of the window before the
    // fixture destroys it.
    pointer.Watch(nullptr);
}
