#include "game/activities/districts/ScrollSnap.h"
#include "tests/support/QmlTest.h"

#include "doorstep_qml_plugins.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace tamzo;

namespace {

class ScrollSnapTest : public Test::QmlTest
{
protected:
    Gameplay::ScrollSnap* MakePager()
    {
        window->resize(300, 200);
        Make(R"(
import QtQuick
import Doorstep.Game.Activities
Item {
    Flickable {
        id: flick
        objectName: "flick"
        width: 300; height: 200
        contentWidth: pages.width; contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        Row {
            id: pages
            Rectangle { width: snap.pageWidth; height: 200 }
            Rectangle { width: snap.pageWidth; height: 200 }
            Rectangle { width: snap.pageWidth; height: 200 }
        }
    }
    ScrollSnap { id: snap; objectName: "snap"; flickable: flick; content: pages }
}
)");
        auto* snap = Find<Gameplay::ScrollSnap>("snap");
        if (snap != nullptr)
            snap->Rebuild();
        return snap;
    }
};

} // namespace

TEST_F(ScrollSnapTest, GlidesToAPageClampedToThePagesThereAreAndStaysOnItWhenTheWidthChanges)
{
    auto* snap = MakePager();
    ASSERT_NE(snap, nullptr);
    auto* flick = Find<QQuickItem>("flick");
    EXPECT_EQ(snap->PageCount(), 3);

    snap->GoToPanel(2);
    EXPECT_EQ(snap->CurrentPage(), 2);
    Frames(30);
    EXPECT_DOUBLE_EQ(flick->property("contentX").toDouble(), 600.0);

    snap->GoToPanel(9);
    EXPECT_EQ(snap->CurrentPage(), 2);

    flick->setWidth(250);
    EXPECT_DOUBLE_EQ(flick->property("contentX").toDouble(), 500.0);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}
