/*
 * Drives the status arrows, the bar and the preview of a single Health attribute and reads the
 * result off the items of a small QML scene. The scene puts Health into two containers, one for
 * the arrows and one for the bar, and the tests mostly call the containers. Run lets animation
 * time pass between a call and its check. Where a check follows a call without Run, the effect
 * must already be there when the call returns.
 */
#include "game/ui/hud/UIAttribute.h"
#include "game/ui/hud/UIAttributeStatus.h"
#include "game/ui/hud/UIAttributes.h"
#include "game/ui/hud/UIAttributesStatuses.h"
#include "tests/game/ui/UiTest.h"

using namespace tamzo;
using namespace tamzo::Test;
using AttributeType = GameData::AttributeKeys::AttributeType;

namespace {
class UIAttributeTest : public UiTest
{
protected:
    void SetUp() override
    {
        // A null scene is a fatal failure: SetUp returns here and the test body is not run, so the
        // lookups below can count on a scene.
        ASSERT_NE(MakeScene(R"(
Item {
    Rectangle { id: icon; objectName: "icon"; color: "white" }
    Rectangle { id: a0; objectName: "a0" }
    Rectangle { id: a1; objectName: "a1" }
    Rectangle { id: a2; objectName: "a2" }
    UIAttributeStatus {
        id: status
        hasIcon: true; icon: icon; arrows: [a0, a1, a2]
        colors: ["#00ff00", "#ff0000"]
        attributeThresholds: [0.1, 0.5, 1.0]
    }
    UIAttributesStatuses { objectName: "statuses"; attributes: { "Health": status } }

    UILine { id: bar; objectName: "bar"; width: 100; height: 8; endRatio: 0 }
    UILineDrawer { id: barDrawer; ulLine: bar }
    Item { id: preLine; objectName: "preLine"; visible: false
        UILine { id: pre; objectName: "pre"; width: 100; height: 8 }
    }
    UILineDrawer { id: preDrawer; ulLine: pre }
    UIAttribute {
        id: health; objectName: "health"
        lineDrawer: barDrawer; preLine: preLine; preLineDrawer: preDrawer
        colors: ["#E5645A", "#F2B84B", "#8FC16B"]
        positiveAnimatedColors: ["#00ff00", "#ffffff"]
        negativeAnimatedColors: ["#ff0000", "#ffffff"]
    }
    UIAttributes { objectName: "attributes"; attributes: { "Health": health } }
})"),
            nullptr);
        statuses = Find<UI::UIAttributesStatuses>("statuses");
        attributes = Find<UI::UIAttributes>("attributes");
        health = Find<UI::UIAttribute>("health");
        pre = Find<UI::UILine>("pre");
        bar = Find<UI::UILine>("bar");
        for (const char* name : {"a0", "a1", "a2"})
            arrows.push_back(Find<QQuickItem>(name));
    }
    // isVisible is the effective state, so an arrow counts only while the items above it are
    // visible too.
    int Shown() const
    {
        int shown = 0;
        for (auto* arrow : arrows)
            shown += arrow->isVisible() ? 1 : 0;
        return shown;
    }
    UI::UIAttributesStatuses* statuses = nullptr;
    UI::UIAttributes* attributes = nullptr;
    UI::UIAttribute* health = nullptr;
    UI::UILine* pre = nullptr;
    UI::UILine* bar = nullptr;
    std::vector<QQuickItem*> arrows;
};
} // namespace

TEST_F(UIAttributeTest, ArrowsCountTheThresholdsTheRateReaches)
{
    struct Case
    {
        float rate;
        int shown;
        qreal rotation;
    };
    // The size of the rate picks the count and its sign picks colour and direction. One arrow is
    // the least for a nonzero rate, plus one for each threshold reached, up to three: 0.05 reaches
    // none and shows 1, -0.1 sits on the first threshold and shows 2, 0.7 passes two and shows 3,
    // and -5 passes all of them and still shows 3.
    for (const Case c :
        {Case {0.05F, 1, 180.0}, Case {-0.1F, 2, 0.0}, Case {0.7F, 3, 180.0}, Case {-5.0F, 3, 0.0}}) {
        statuses->SetStatus(AttributeType::Health, c.rate);
        EXPECT_EQ(Shown(), c.shown) << c.rate;
        EXPECT_DOUBLE_EQ(arrows[0]->rotation(), -c.rotation) << c.rate; // counter-clockwise in the rules
        EXPECT_EQ(arrows[0]->property("color").value<QColor>(), QColor(c.rate > 0 ? "#00ff00" : "#ff0000"));
        EXPECT_DOUBLE_EQ(Find<QQuickItem>("icon")->property("color").value<QColor>().alphaF(), 1.0);
    }
    // A rate of exactly 0 hides every arrow and dims the icon; an attribute missing from the rates counts as
    // 0.
    statuses->SetStatuses({{AttributeType::Satiety, 2.0F}});
    EXPECT_EQ(Shown(), 0);
    // QColor keeps alpha as an integer here, so a quarter is not exact and needs the tolerance.
    EXPECT_NEAR(Find<QQuickItem>("icon")->property("color").value<QColor>().alphaF(), 0.25, 0.01);
}

TEST_F(UIAttributeTest, BarShowsNothingAtOrBelowZeroInTheRampsFirstColour)
{
    qobject_cast<QQuickItem*>(root)->setVisible(false); // fills at once
    attributes->SetAttribute(AttributeType::Health, 100.0F);
    EXPECT_DOUBLE_EQ(bar->EndRatio(), 1.0);
    // A value below zero is clamped to an empty bar, not drawn backwards.
    attributes->SetAttribute(AttributeType::Health, -100.0F);
    EXPECT_DOUBLE_EQ(bar->EndRatio(), 0.0);
    EXPECT_TRUE(Near(bar->EndColor(), QColor("#E5645A")));
}

TEST_F(UIAttributeTest, PreviewCoversTheChangeClampedAndBlinksUntilStopped)
{
    // A gain is drawn from the present value upwards: 90 + 30 would end at 1.2, so the preview
    // runs from 0.9 to the clamped 1.0.
    attributes->SetPreAttribute(AttributeType::Health, 90.0F, 30.0F);
    EXPECT_TRUE(health->IsPreviewing());
    EXPECT_TRUE(Find<QQuickItem>("preLine")->isVisible());
    Run(0.3);
    EXPECT_NEAR(pre->StartRatio(), 0.9, 1e-6);
    EXPECT_DOUBLE_EQ(pre->EndRatio(), 1.0);

    // A change of 0 leaves the running preview alone.
    attributes->SetPreAttribute(AttributeType::Health, 50.0F, 0.0F);
    EXPECT_NEAR(pre->StartRatio(), 0.9, 1e-6);

    // For a loss the present value becomes the upper end: 10 - 30 is clamped to 0, so the preview
    // runs from 0.0 to 0.1.
    attributes->SetPreAttribute(AttributeType::Health, 10.0F, -30.0F);
    Run(0.3);
    EXPECT_DOUBLE_EQ(pre->StartRatio(), 0.0);
    EXPECT_NEAR(pre->EndRatio(), 0.1, 1e-6);
    // Blinking between the loss colours: red after a half period, white after the next.
    Run(0.2);
    const QColor first = pre->EndColor();
    Run(0.25);
    // The samples are a quarter of a second apart, and the check asks only that the colour moved,
    // not which one is showing.
    EXPECT_FALSE(Near(first, pre->EndColor()));

    attributes->HidePreAttributes();
    EXPECT_FALSE(health->IsPreviewing());
    EXPECT_FALSE(Find<QQuickItem>("preLine")->isVisible());
    // The streamed part is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(UIAttributeTest, TheBarRunsToAChangeThatShowsAndSetsADriftAtOnce)
{
    attributes->SetAttribute(AttributeType::Health, 20.0F);
    // Longer than the one-second run, so the bar rests at 0.2 before the next change.
    Run(1.5);
    // A meal's worth runs along the bar over its second.
    attributes->SetAttribute(AttributeType::Health, 60.0F);
    Run(0.3);
    const double halfway = bar->EndRatio();
    EXPECT_GT(halfway, 0.21);
    EXPECT_LT(halfway, 0.59);
    // A drift that comes while it runs runs with it.
    attributes->SetAttribute(AttributeType::Health, 60.1F);
    Run(0.05);
    // Setting the drift at once would have put the bar on 0.601 here and failed this bound.
    EXPECT_LT(bar->EndRatio(), 0.59);
    Run(1.5);
    EXPECT_NEAR(bar->EndRatio(), 0.601, 1e-4);
    // A minute's drift on a resting bar is set at once: no second of frames to show nothing.
    attributes->SetAttribute(AttributeType::Health, 60.05F);
    // No Run comes before this check, and the tolerance is smaller than the step from 0.601 to
    // 0.6005, so a bar that had not moved yet would fail.
    EXPECT_NEAR(bar->EndRatio(), 0.6005, 1e-4);
}
