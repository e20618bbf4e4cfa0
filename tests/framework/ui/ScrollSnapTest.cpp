#include "framework/ui/ScrollSnap.h"
#include "tests/support/QmlTest.h"

#include "doorstep_qml_plugins.h"

#include <QMetaObject>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace tamzo;

namespace {

class ScrollSnapTest : public Test::QmlTest
{
protected:
    UI::ScrollSnap* MakePager()
    {
        window->resize(300, 200);
        Make(R"(
import QtQuick
import Doorstep.Framework
Item {
    Flickable {
        id: flick
        objectName: "flick"
        width: 300; height: 200
        contentWidth: pages.width; contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        Row {
            id: pages
            objectName: "pages"
            Rectangle { width: flick.width; height: 200 }
            Rectangle { objectName: "hidden"; width: flick.width; height: 200; visible: false }
            Rectangle { width: flick.width; height: 200 }
            Rectangle { objectName: "last"; width: flick.width; height: 200 }
        }
    }
    ScrollSnap { id: snap; objectName: "snap"; flickable: flick; content: pages }
}
)");
        return Find<UI::ScrollSnap>("snap");
    }
};

} // namespace

TEST_F(ScrollSnapTest, GlidesToAVisiblePageClampedToThePagesThereAreAndStaysOnItWhenTheWidthChanges)
{
    auto* snap = MakePager();
    ASSERT_NE(snap, nullptr);
    auto* flick = Find<QQuickItem>("flick");
    EXPECT_EQ(snap->PageCount(), 3);

    snap->ChangePage(2);
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_EQ(snap->CurrentItem(), Find<QQuickItem>("last"));
    Frames(30);
    EXPECT_DOUBLE_EQ(flick->property("contentX").toDouble(), 600.0);

    snap->ChangePage(9);
    EXPECT_EQ(snap->CurrentPage(), 2);

    flick->setWidth(250);
    EXPECT_DOUBLE_EQ(flick->property("contentX").toDouble(), 500.0);

    // Showing the hidden page moves the last one a page further along; the current page stays where it is.
    Find<QQuickItem>("hidden")->setVisible(true);
    snap->Rebuild();
    EXPECT_EQ(snap->PageCount(), 4);
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_NE(snap->CurrentItem(), Find<QQuickItem>("last"));
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// A stand-in for a flickable, whose offset and speed at the end of a drag the test sets.
TEST_F(ScrollSnapTest, ADragThatEndsNearItsPageTurnsItOnlyWhenItWentFarEnoughOrFast)
{
    window->resize(100, 100);
    Make(R"(
import QtQuick
import Doorstep.Framework
Item {
    Item {
        id: flick
        objectName: "flick"
        width: 100; height: 100
        property real contentX: 0
        property real contentWidth: 500
        property real contentHeight: 100
        property real horizontalVelocity: 0
        signal dragStarted()
        signal dragEnded()
        function cancelFlick() {}
    }
    ScrollSnap { objectName: "snap"; flickable: flick; duration: 0 }
}
)");
    auto* snap = Find<UI::ScrollSnap>("snap");
    auto* flick = Find<QQuickItem>("flick");
    ASSERT_NE(snap, nullptr);
    ASSERT_EQ(snap->PageCount(), 5);

    struct Case
    {
        double endX;
        double velocity;
        int page;
    };
    // Every drag starts on page 2, at 200.
    const Case cases[] = {
        {210.0, 0.0, 2}, // a nudge springs back
        {190.0, 0.0, 2}, {225.0, 0.0, 3}, // a fifth of a page and more turns it
        {175.0, 0.0, 1}, {205.0, 800.0, 3}, // so does a quick flick
        {195.0, -800.0, 1}, {360.0, 0.0, 4}, // a long drag settles on the nearest page
        {360.0, 800.0, 4}, {-50.0, -800.0, 0}, // clamped into the pages
    };
    for (const auto& c : cases) {
        snap->SetPage(2);
        QMetaObject::invokeMethod(flick, "dragStarted");
        flick->setProperty("contentX", c.endX);
        flick->setProperty("horizontalVelocity", c.velocity);
        QMetaObject::invokeMethod(flick, "dragEnded");
        Frames(2);
        EXPECT_EQ(snap->CurrentPage(), c.page) << c.endX << " at " << c.velocity;
        EXPECT_DOUBLE_EQ(flick->property("contentX").toDouble(), c.page * 100.0) << c.endX;
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}
