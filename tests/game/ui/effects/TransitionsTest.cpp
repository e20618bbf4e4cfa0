/*
 * Runs circle and fade transitions and a particle emission animator in a QML scene, sampling
 * scale, colour, visibility and emission rate as the loop advances. Transitions are started with a
 * config object looked up by name, and optionally a callback bound to the fixture's lifetime,
 * whose counter shows whether and how often it ran. The particle test also compares the loop's
 * pending work before and after, so an effect that keeps scheduling itself is noticed.
 */
#include "engine/scene/RectTransform.h"
#include "game/ui/effects/CircleTransition.h"
#include "game/ui/effects/FadeTransition.h"
#include "game/ui/effects/ParticleSystem.h"
#include "game/ui/effects/ParticlesEmissionAnimator.h"
#include "tests/game/ui/UiTest.h"

using namespace tamzo;
using namespace tamzo::Test;

namespace {
class TransitionsTest : public UiTest
{
protected:
    void SetUp() override
    {
        ASSERT_NE(MakeScene(R"(
Item {
    Item { id: wipe; objectName: "wipe"; visible: false
        Rectangle { id: disc; objectName: "disc"; width: 10; height: 10 }
    }
    CircleTransition { objectName: "circle"; gameObject: wipe; transitionCircle: disc; maxScale: 100 }
    Rectangle { id: veil; objectName: "veil"; visible: false; color: "transparent" }
    FadeTransition { objectName: "fade"; gameObject: veil; image: veil }
    CircleTransitionConfigSO { objectName: "circleIn"; duration: 1; play: TransitionConfigBaseSO.In }
    CircleTransitionConfigSO { objectName: "circleOut"; duration: 1; fromStart: false; play: TransitionConfigBaseSO.Out }
    FadeTransitionConfigSO { objectName: "toBlack"; duration: 0.5; color: "black"; onEndHideObject: false }
    ParticleSystem { id: rain; objectName: "rain"; width: 400; height: 800; startLifetime: 1; startSpeed: 400 }
    ParticlesEmissionAnimator { objectName: "emission"; particleSystem: rain; emissionRange: Qt.point(0, 60) }
})"),
            nullptr);
        circle = Find<UI::CircleTransition>("circle");
        fade = Find<UI::FadeTransition>("fade");
    }
    UI::CircleTransition* circle = nullptr;
    UI::FadeTransition* fade = nullptr;
    Engine::Lifetime owner;
};
} // namespace

TEST_F(TransitionsTest, CircleGrowsEndsAndHidesAndIgnoresAFadeConfig)
{
    int ended = 0;
    // A fade config handed to the circle transition is ignored: the item stays hidden, and the
    // callback does not run, since the same counter is only 1 after the circle has finished below.
    circle->PlayTransition(
        Find<UI::TransitionConfigBaseSO>("toBlack"), {owner, [&ended] { ++ended; }}, false);
    EXPECT_FALSE(Find<QQuickItem>("wipe")->isVisible());

    circle->PlayTransition(
        Find<UI::TransitionConfigBaseSO>("circleIn"), {owner, [&ended] { ++ended; }}, false);
    EXPECT_TRUE(Find<QQuickItem>("wipe")->isVisible());
    Run(0.5);
    const qreal half = Find<QQuickItem>("disc")->scale();
    EXPECT_GT(half, 0.0);
    EXPECT_LT(half, 100.0);
    // Reaches 1.1 seconds, just past the config's duration of 1.
    Run(0.6);
    EXPECT_EQ(ended, 1);
    EXPECT_DOUBLE_EQ(Find<QQuickItem>("disc")->scale(), 100.0);
    EXPECT_FALSE(Find<QQuickItem>("wipe")->isVisible());

    // Without starting over, the way out begins where the way in ended.
    circle->PlayTransition(Find<UI::TransitionConfigBaseSO>("circleOut"), false);
    Run(0.1);
    EXPECT_GT(Find<QQuickItem>("disc")->scale(), 90.0);
}

TEST_F(TransitionsTest, ANewPlayReplacesTheRunningOneWhoseCallbackNeverRuns)
{
    int first = 0;
    int second = 0;
    fade->PlayTransition(Find<UI::TransitionConfigBaseSO>("toBlack"), {owner, [&first] { ++first; }}, false);
    // Half of the 0.5-second fade, so the first play is still running when the second takes over.
    Run(0.25);
    fade->PlayTransition(
        Find<UI::TransitionConfigBaseSO>("toBlack"), {owner, [&second] { ++second; }}, false);
    Run(1.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(Near(Find<QQuickItem>("veil")->property("color").value<QColor>(), Qt::black));
    // The veil stays up because this config sets onEndHideObject to false, while the circle above
    // is hidden at its end.
    EXPECT_TRUE(Find<QQuickItem>("veil")->isVisible());
}

TEST_F(TransitionsTest, FadeFreezesWithTheClock)
{
    loop.SetTimeScale(0.0F);
    fade->PlayTransition(Find<UI::TransitionConfigBaseSO>("toBlack"), true);
    // Four times the fade's duration, yet the veil keeps its initial transparency because the time
    // scale is zero.
    Run(2.0);
    EXPECT_NEAR(Find<QQuickItem>("veil")->property("color").value<QColor>().alphaF(), 0.0, 0.01);
}

TEST_F(TransitionsTest, ParticlesFallWhileEmittingAndTheLoopGoesIdleAfterwards)
{
    auto* rain = Find<UI::ParticleSystem>("rain");
    auto* emission = Find<UI::ParticlesEmissionAnimator>("emission");
    // Taken before the first play, as the baseline that the loop must return to once the effect is
    // over.
    const auto idle = loop.PendingCount();
    emission->Play(1.0F);
    Run(1.5);
    // The amount picks a point in emissionRange (0 to 60): 1.0 gives 60, and 0.5 further down
    // gives 30.
    EXPECT_NEAR(rain->EmissionRate(), 60.0, 1e-3);
    EXPECT_GT(rain->AliveCount(), 20);

    // Stopping then playing again within the hide delay keeps it shown, easing to the middle.
    emission->Stop();
    Run(0.5);
    emission->Play(0.5F);
    Run(1.5);
    EXPECT_TRUE(rain->isVisible());
    EXPECT_NEAR(rain->EmissionRate(), 30.0, 1e-3);

    emission->Stop();
    // Leaves time for the rate to ease out, the one-second particles to die and the hide to
    // happen.
    Run(3.0);
    EXPECT_FALSE(rain->isVisible());
    EXPECT_EQ(rain->AliveCount(), 0);
    EXPECT_EQ(loop.PendingCount(), idle)
        << "alive " << rain->AliveCount() << " rate " << rain->EmissionRate();
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}
