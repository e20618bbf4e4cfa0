/*
 * Feeds touches to the shared pointer and checks how a timed hold, a ring animator, a drag and a
 * round dial respond. Each fixture makes the pointer watch its window and initialises its
 * component with the window's content item before a test touches anything. Touches are given from
 * the centre of the window with y up, and turned into window coordinates around (200, 400). Checks
 * straight after a touch ask for an immediate response; Run and Frames come first where the
 * response takes time.
 */
#include "engine/core/LocalizationSystem.h"
#include "engine/scene/Pointer.h"
#include "engine/scene/RectTransform.h"
#include "framework/addons/Extensions.h"
#include "game/ui/pointer/Draggable.h"
#include "game/ui/pointer/Holdable.h"
#include "game/ui/pointer/RoundChooser.h"
#include "game/ui/pointer/UILineRendererAnimator.h"
#include "tests/game/ui/UiTest.h"
#include "tests/support/TempFolder.h"

using namespace tamzo;
using namespace tamzo::Test;
using Engine::RectTransform;

namespace {
class PointerGamesTest : public UiTest
{
protected:
    void SetUp() override
    {
        ASSERT_NE(MakeScene(R"(
Item {
    Item { id: circle; objectName: "circle"; visible: false
        UILine { id: ring; objectName: "ring"; anchors.fill: parent }
    }
    UILineRendererAnimator { id: ringAnimator; objectName: "ringAnimator"; rect: circle; lineRenderer: ring }
    Holdable { objectName: "holdable"; lineRendererAnimator: ringAnimator; holdableRect: circle }
    Draggable { objectName: "draggable" }
    Item { id: area; objectName: "area"; width: 200; height: 200; x: 100; y: 300 }
    Item { id: tile; objectName: "tile"; width: 40; height: 40; x: 180; y: 380 }
})"),
            nullptr);
        holdable = Find<Gameplay::Holdable>("holdable");
        draggable = Find<UI::Draggable>("draggable");
        Engine::Pointer::Shared().Watch(window.get());
        holdable->Initialize(window->contentItem());
        draggable->Initialize(window->contentItem());
        // The pointer is shared by the whole process, so it is put back to the centre and
        // released, whatever an earlier test left behind.
        Engine::Pointer::Shared().Feed({200, 400}, false);
    }
    /// A finger at `world` (dp from the window's centre, y up).
    static void Touch(QPointF world, bool pressed = true)
    {
        // Window y grows downwards, hence the minus: a touch at {10, 10} is fed as (210, 390).
        Engine::Pointer::Shared().Feed({200 + world.x(), 400 - world.y()}, pressed);
    }
    Gameplay::Holdable* holdable = nullptr;
    UI::Draggable* draggable = nullptr;
    int completed = 0;
    int failed = 0;
    // Declared last and so destroyed first: callbacks bound to it end before the counters they
    // write to.
    Engine::Lifetime owner;
};
} // namespace

TEST_F(PointerGamesTest, HoldWithinTheRadiusCompletesOnceAndTheRingFillsInNineteenSteps)
{
    Touch({10, 10});
    holdable->SetHoldable(
        50.0F, Qt::green, 2.0F, {owner, [this] { ++completed; }}, {owner, [this] { ++failed; }});
    EXPECT_TRUE(holdable->IsActive());
    auto* circle = Find<QQuickItem>("circle");
    // For a radius of 50 the circle is 125 wide, two and a half times the radius, and it is
    // centred on the finger.
    EXPECT_DOUBLE_EQ(circle->width(), 125.0);
    EXPECT_EQ(RectTransform(circle).WorldPosition(), QPointF(10, 10));

    // A second hold while one runs is ignored.
    holdable->SetHoldable(5.0F, Qt::red, 0.1F);
    // The distance counts from where the hold began: {10, 10} to {40, 40} is about 42. From the
    // window's centre it would be about 57, outside the radius of 50.
    Touch({40, 40}); // 42 dp away: still inside
    Run(1.9);
    auto* ring = Find<UI::UILine>("ring");
    const auto& points = ring->Points();
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(points.back().position, points[19].position); // the head sits on the last point
    // 1.9 + 0.15 = 2.05 s, just past the two seconds of the hold.
    Run(0.15);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(holdable->IsActive());

    // Letting go after the hold completed does not fail it as well.
    holdable->CancelHoldable();
    EXPECT_EQ(failed, 0);
}

TEST_F(PointerGamesTest, LeavingTheRadiusFailsTheHoldAtOnceAndNothingCompletesLater)
{
    Touch({0, 0});
    holdable->SetHoldable(
        50.0F, Qt::green, 2.0F, {owner, [this] { ++completed; }}, {owner, [this] { ++failed; }});
    Run(1.5);
    // One past the radius of 50. The failure is expected from the touch itself, with no frame in
    // between.
    Touch({51, 0});
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(holdable->IsActive());
    holdable->CancelHoldable(); // the release that follows
    // 1.5 + 1.0 = 2.5 s takes the clock past the original two seconds, so a timer left running
    // would show up as a completion.
    Run(1.0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);
}

TEST_F(PointerGamesTest, RingAnimatorSkipsAStepToItsOwnFillAndIdlesAfterStopUntilRedrawn)
{
    auto* animator = Find<UI::UILineRendererAnimator>("ringAnimator");
    auto* ring = Find<UI::UILine>("ring");
    animator->ReDraw(UI::UILineRendererAnimator::DrawMode::Circle);
    // Kept to show that a call for the fill the ring already has does nothing at all: the red it
    // asks for is not applied either.
    const QColor before = ring->EndColor();
    animator->Animate(1.0F, {1, 0, 0, 1}, 0.0F); // already full
    EXPECT_EQ(ring->EndColor(), before);

    animator->Animate(0.0F, {1, 0, 0, 1}, 0.0F);
    EXPECT_FLOAT_EQ(animator->FillAmount(), 0.0F);
    animator->Animate(1.0F, {1, 0, 0, 1}, 1.0F);
    Run(0.2);
    animator->Stop();
    animator->Animate(0.5F, {1, 0, 0, 1}, 0.0F);
    Run(0.2);
    // Neither the animation stopped after 0.2 s of its one second nor the call made while stopped
    // shows in the fill, which still reads 0.
    EXPECT_FLOAT_EQ(animator->FillAmount(), 0.0F);
    animator->ReDraw(UI::UILineRendererAnimator::DrawMode::Line);
    EXPECT_EQ(animator->PointsCount(), 8);
    // The same call that was ignored after Stop is obeyed now, because ReDraw has woken the
    // animator.
    animator->Animate(0.5F, {1, 0, 0, 1}, 0.0F);
    EXPECT_FLOAT_EQ(animator->FillAmount(), 0.5F);
}

TEST_F(PointerGamesTest, DragStartsPastTheThresholdFollowsOnOneAxisAndStaysInItsBounds)
{
    auto* tile = Find<QQuickItem>("tile");
    Touch({0, 0});
    int started = 0;
    draggable->SetDraggable(30.0F, tile, Find<QQuickItem>("area"), UI::Draggable::MoveClamp::Horizontal,
        {owner, [&started] { ++started; }});
    Touch({20, 20}); // 28 dp: not yet
    Run(0.2);
    EXPECT_EQ(started, 0);
    // The tile is 40 wide and high at (180, 380), so its centre lies on (200, 400), the origin of
    // these coordinates.
    EXPECT_EQ(RectTransform(tile).WorldPosition(), QPointF(0, 0));

    Touch({300, 200});
    EXPECT_EQ(started, 1);
    // The start is reported at once, but the tile is given a second to reach the finger.
    // Horizontal drops the finger's y of 200, and its x of 300 is held to 100 - 20 = 80.
    Run(1.0);
    const QPointF at = RectTransform(tile).WorldPosition();
    EXPECT_DOUBLE_EQ(at.y(), 0.0);
    EXPECT_NEAR(at.x(), 80.0, 0.01); // the area's right edge less half the tile

    QPointF reported;
    draggable->DraggableStop({owner, [&reported](QPointF p) { reported = p; }});
    // The stop reports where the finger is, not where the clamped tile ended up.
    EXPECT_EQ(reported, QPointF(300, 200));
    EXPECT_DOUBLE_EQ(tile->rotation(), 0.0);
    // The finger is still down at {300, 200}; after the stop the tile must no longer follow it.
    Run(0.2);
    EXPECT_EQ(RectTransform(tile).WorldPosition(), at);
}

namespace {
class RoundChooserTest : public UiTest
{
protected:
    void SetUp() override
    {
        // The strings are written before Initialize, and the language is ready before the scene
        // that names them by key is built.
        strings.Write("en/HUD.json", R"({"hours": "h", "minutes": "min", "coins": "c."})");
        localization.Initialize();
        ASSERT_NE(MakeScene(R"(
Item {
    Item { id: dial; visible: false }
    Item { id: centre; objectName: "centre"; width: 10; height: 10; x: 195; y: 395 }
    UILine { id: ring; width: 100; height: 100 }
    UILineDrawer { id: drawer; ulLine: ring; drawType: UILineDrawer.Circle }
    Text { id: action; objectName: "action" }
    Text { id: value; objectName: "value" }
    RoundChooser {
        objectName: "chooser"
        panelAnimator: dial; lineDrawer: drawer; lineDrawerTransform: centre; colorArray: ["red", "green"]
        actionTextTmp: action; valueTextTmp: value
        hourString: "HUD/hours"; minuteString: "HUD/minutes"; moneyString: "HUD/coins"
    }
})"),
            nullptr);
        Engine::Pointer::Shared().Watch(window.get());
        chooser = Find<Gameplay::RoundChooser>("chooser");
        chooser->Initialize(window->contentItem());
    }
    // The item named centre is 10 wide at (195, 395), so the dial turns about the origin of these
    // points and the angle can be read straight from them. The frame afterwards gives the chooser
    // a chance to take in the new position.
    void Turn(QPointF world)
    {
        Engine::Pointer::Shared().Feed({200 + world.x(), 400 - world.y()}, true);
        Frames(1);
    }
    QString Shown() const { return Find<QObject>("value")->property("text").toString(); }

    Gameplay::RoundChooser* chooser = nullptr;
    // The order of these members matters: localization is built from the folder's path and its
    // scope from localization. Destruction runs the other way, so the scope ends first and the
    // folder goes after both.
    Tests::TempFolder strings;
    Engine::LocalizationSystem localization {strings.Path()};
    Engine::LocalizationSystem::Scope localizationScope {localization};
    Engine::Lifetime owner;
};
} // namespace

TEST_F(RoundChooserTest, TurningClockwiseFromTheTopRaisesTheValueAndTheTopCannotBeCrossed)
{
    Gameplay::RoundChooser::RoundChooserResult result;
    chooser->Open({"Sleep until", QPointF(0, 120), Gameplay::RoundChooser::Format::Time, false},
        {owner, [&result](Gameplay::RoundChooser::RoundChooserResult r) { result = r; }});
    EXPECT_TRUE(chooser->IsOpen());
    EXPECT_EQ(chooser->Value(), 0);
    chooser->OnPointerDown();
    // A quarter turn clockwise from the top is worth 30, so a full turn is worth 120: right gives
    // 30, bottom 60, left 90. From 60 on, the text uses the hour unit in place of minutes.
    Turn({50, 0});
    EXPECT_EQ(chooser->Value(), 30);
    EXPECT_EQ(Shown(), QString::fromStdString(Addons::Extensions::FormatAsHours(30) + " min"));
    Turn({0, -50});
    EXPECT_EQ(chooser->Value(), 60);
    EXPECT_EQ(Shown(), QString::fromStdString(Addons::Extensions::FormatAsHours(60) + " h"));
    Turn({-50, 0});
    EXPECT_EQ(chooser->Value(), 90);
    // About 354 of 360 degrees, which is close to 118 of 120.
    Turn({-5, 50}); // just left of the top: nearly all of it
    const int nearEnd = chooser->Value();
    EXPECT_GT(nearEnd, 110);
    Turn({5, 50}); // over the top to just right of it: ignored
    EXPECT_EQ(chooser->Value(), nearEnd);
    chooser->OnPointerUp();
    // This touch is still fed as pressed; it is OnPointerUp that makes the chooser ignore it.
    Turn({50, 0});
    EXPECT_EQ(chooser->Value(), nearEnd);
    chooser->Close(true);
    EXPECT_EQ(result.Value, nearEnd);
    EXPECT_TRUE(result.Result);

    // Opening again starts from 0, not from the value left by the last round. Opened as Money with
    // the last flag set, the text has a leading "~ " that the time dial did not.
    chooser->Open({"Lend", QPointF(0, 1000), Gameplay::RoundChooser::Format::Money, true}, {});
    EXPECT_EQ(chooser->Value(), 0);
    EXPECT_TRUE(Shown().startsWith("~ "));
}
