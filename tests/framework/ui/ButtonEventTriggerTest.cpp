/*
 * Drives real mouse events through a small QML scene and compares the order of the events that a
 * button and a drag area raise. The scene's handlers append a word to one shared array, which the
 * tests read back as a string list. Positions are window pixels, so the points clicked depend on
 * the geometry written in the scene.
 */
#include "framework/ui/ButtonEventTrigger.h"
#include "framework/ui/DragEventTrigger.h"
#include "tests/support/QmlTest.h"

#include "doorstep_qml_plugins.h"

#include <QTest>

using namespace tamzo;

namespace {
class ButtonEventTriggerTest : public Test::QmlTest
{
protected:
    QObject* scene = nullptr;
    UI::ButtonEventTrigger* button = nullptr;

    void SetUp() override
    {
        window->resize(400, 800);
        window->show();
        scene = Make(R"(
import QtQuick
import Doorstep.Framework
Item {
    property var log: []
    ButtonEventTrigger {
        objectName: "button"; x: 100; y: 100; width: 200; height: 60
        onPointerDownEvent: log.push("down")
        onPointerUpEvent: log.push("up")
        onPointerClickEvent: log.push("click")
    }
    DragEventTrigger {
        objectName: "drag"; x: 100; y: 300; width: 200; height: 200
        onBeginDragEvent: log.push("begin")
        onEndDragEvent: log.push("end")
    }
})");
        button = Find<UI::ButtonEventTrigger>("button");
    }
    // Reads the entire history since SetUp; a test that wants only the latest events has to skip
    // the earlier ones.
    QStringList Log() const { return scene->property("log").toStringList(); }
};
} // namespace

TEST_F(ButtonEventTriggerTest, RaisesDownUpAndClickOnlyWhileInteractable)
{
    ASSERT_NE(button, nullptr);
    QStringList sounds;
    // The signal belongs to the class rather than to one button. The connection is held in a
    // variable so that it lasts through the clicks.
    auto hook = UI::ButtonEventTrigger::PressSounds().Connect([&](const QString& sound) { sounds << sound; });
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(200, 130));
    EXPECT_EQ(Log(), QStringList({"down", "up", "click"}));
    button->SetInteractable(false);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(200, 130));
    EXPECT_EQ(Log().size(), 3);
    button->SetInteractable(true);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(200, 130));
    EXPECT_EQ(Log().size(), 6);
    // Two sounds for three clicks: the one made while the button was not interactable is silent
    // too.
    EXPECT_EQ(sounds, QStringList({"ButtonPress", "ButtonPress"}));

    // Released away from the button: up, but no click.
    QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(200, 130));
    // At y 250 the pointer is below the button, which ends at 160, and above the drag area, which
    // starts at 300.
    QTest::mouseMove(window.get(), QPoint(200, 250));
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(200, 250));
    EXPECT_EQ(Log().mid(6), QStringList({"down", "up"}));
}

TEST_F(ButtonEventTriggerTest, DragBeginsPastTheDragDistanceAndEndsAtTheRelease)
{
    QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(150, 350));
    // Two pixels across and one down stay under the drag distance, so nothing begins yet.
    QTest::mouseMove(window.get(), QPoint(152, 351));
    EXPECT_TRUE(Log().isEmpty());
    QTest::mouseMove(window.get(), QPoint(180, 380));
    // A further move within the same drag must not raise a second begin.
    QTest::mouseMove(window.get(), QPoint(220, 420));
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(220, 420));
    EXPECT_EQ(Log(), QStringList({"begin", "end"}));
}
