/*
 * Checks the points a UILineDrawer gives its UILine, and how SetFill moves the line's end ratio
 * and colours. The scene holds a ring of 200 by 100 and a bar of 120 by 8 that starts empty; only
 * the bar gets filled. A fill takes simulated time while the drawer is visible and lands at once
 * when it is hidden.
 */
#include "game/ui/widgets/UILineDrawer.h"
#include "game/ui/widgets/UILine.h"
#include "tests/game/ui/UiTest.h"

using namespace tamzo;
using namespace tamzo::Test;
using UI::UILine;
using UI::UILineDrawer;

namespace {
class UILineDrawerTest : public UiTest
{
protected:
    void SetUp() override
    {
        ASSERT_NE(MakeScene(R"(
Item {
    UILine { id: ring; objectName: "ring"; width: 200; height: 100 }
    UILineDrawer { objectName: "ringDrawer"; ulLine: ring; drawType: UILineDrawer.Circle }
    UILine { id: bar; objectName: "bar"; width: 120; height: 8; endRatio: 0 }
    UILineDrawer { objectName: "barDrawer"; ulLine: bar; drawType: UILineDrawer.Line }
})"),
            nullptr);
        ring = Find<UILine>("ring");
        bar = Find<UILine>("bar");
        barDrawer = Find<UILineDrawer>("barDrawer");
    }
    UILine* ring = nullptr;
    UILine* bar = nullptr;
    UILineDrawer* barDrawer = nullptr;
    // Red at 0 and green at 1, so a fill of 0.4 gives (0.6, 0.4, 0).
    const std::vector<Engine::Color> ramp {{1, 0, 0, 1}, {0, 1, 0, 1}};
};
} // namespace

TEST_F(UILineDrawerTest, RingRunsFromTheTopDownTheLeftAndBack)
{
    const auto& points = ring->Points();
    ASSERT_EQ(points.size(), 3U);
    // Positions are measured from the item's centre: a height of 100 gives y = 50 and -50.
    EXPECT_EQ(points[0].position, QPointF(0, 50));
    EXPECT_EQ(points[1].position, QPointF(0, -50));
    EXPECT_NEAR(points[0].outHandle.x(), -66.667, 0.01);
    EXPECT_FALSE(points[0].hasIn);
    EXPECT_NEAR(points[1].inHandle.x(), -66.667, 0.01);
    EXPECT_NEAR(points[2].inHandle.x(), 66.667, 0.01);
    EXPECT_DOUBLE_EQ(points[0].width, 5.0);

    const auto& line = bar->Points();
    ASSERT_EQ(line.size(), 2U);
    EXPECT_EQ(line[0].position, QPointF(-60, 0));
    EXPECT_DOUBLE_EQ(line[1].width, 4.0);
}

TEST_F(UILineDrawerTest, FillTweensOverItsDurationAndClampsWithTheColourOfTheUnclampedFill)
{
    // The ratio stops at 1.0 although 1.3 was asked for.
    barDrawer->SetFill(1.3F, UILineDrawer::FillType::EndFill, ramp, 1.0F);
    Run(0.5);
    EXPECT_GT(bar->EndRatio(), 0.5);
    EXPECT_LT(bar->EndRatio(), 1.0);
    Run(0.6);
    EXPECT_DOUBLE_EQ(bar->EndRatio(), 1.0);
    EXPECT_TRUE(Near(bar->EndColor(), Qt::green));
    EXPECT_TRUE(Near(bar->StartColor(), QColor::fromRgbF(0, 1 / 1.5F, 0)));

    // The same clamped fill again changes nothing, not even the colour.
    barDrawer->SetFill(
        1.0F, UILineDrawer::FillType::EndFill, std::vector<Engine::Color> {{0, 0, 1, 1}, {0, 0, 1, 1}}, 0.0F);
    // The second call passed an all-blue ramp, so green shows that it was ignored: 1.0 equals the
    // clamped 1.3.
    EXPECT_TRUE(Near(bar->EndColor(), Qt::green));
}

TEST_F(UILineDrawerTest, HiddenDrawerAppliesAtOnce)
{
    // Hiding the root hides the drawer with it, so the one-second duration is passed over and no
    // Run is needed.
    qobject_cast<QQuickItem*>(root)->setVisible(false);
    barDrawer->SetFill(0.4F, UILineDrawer::FillType::EndFill, ramp, 1.0F);
    // Compared with the float literal, because 0.4F widened to double differs from 0.4 by more
    // than this check allows.
    EXPECT_DOUBLE_EQ(bar->EndRatio(), 0.4F);
    EXPECT_TRUE(Near(bar->EndColor(), QColor::fromRgbF(0.6F, 0.4F, 0)));
}
