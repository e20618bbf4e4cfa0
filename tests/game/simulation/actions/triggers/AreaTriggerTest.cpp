/*
 * Moves three colliders in turn into an area built in QML and checks which one its layer and tag
 * filters let through. The cat fails on its tag, the ghost on its layer, and the player passes
 * both, which also removes the door.
 */
#include "engine/scene/Physics2D.h"
#include "tests/support/QmlTest.h"

#include <QPointer>

using namespace tamzo;

namespace {
class AreaTriggerTest : public Test::QmlTest
{ };
} // namespace

TEST_F(AreaTriggerTest, EnterAreaFiltersByLayerAndTagAndRemovesItsObjectAfterTheFirstCatch)
{
    auto* scene = Make(R"(
import QtQuick
import Doorstep.Engine
import Doorstep.Game.Simulation
Item {
    width: 400; height: 800
    property var log: []
    Item {
        objectName: "door"; x: 100; y: 100; width: 50; height: 50
        Collider2D { isTrigger: true }
        AreaEnterDo {
            layerMask: 1 << 3
            checkTag: true
            requireTag: "player"
            destroyOnTrigger: AreaTriggerDoBase.Gameobject
            onTriggeredEvent: (other) => log.push(other.tag)
        }
    }
    Item { objectName: "cat"; x: 300; y: 300; width: 20; height: 20; Collider2D { layer: 3; tag: "cat" } }
    Item { objectName: "ghost"; x: 300; y: 300; width: 20; height: 20; Collider2D { layer: 1; tag: "player" } }
    Item { objectName: "player"; x: 300; y: 300; width: 20; height: 20; Collider2D { layer: 3; tag: "player" } }
})");
    ASSERT_NE(scene, nullptr);
    // QPointer turns null when the item is deleted, so the door can still be asked about
    // afterwards.
    QPointer<QQuickItem> door = Find<QQuickItem>("door");
    Frames(2);
    // A 20-wide item at 110 spans 110 to 130, well inside the door's 100 to 150.
    Find<QQuickItem>("cat")->setPosition({110, 110});
    Find<QQuickItem>("ghost")->setPosition({110, 110});
    Frames(3);
    EXPECT_TRUE(scene->property("log").toStringList().isEmpty()) << "a wrong tag, then a wrong layer";
    Find<QQuickItem>("player")->setPosition({110, 110});
    Frames(3);
    // Flushes pending deferred deletions by hand, so the door is gone before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(scene->property("log").toStringList(), QStringList {"player"});
    EXPECT_TRUE(door.isNull());
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}
