/*
 * Plays the damage, dying and fall-asleep effects in a small QML scene and checks the values they
 * write into their animations' patterns as well as how long they count as playing. The tests hold
 * references to live pattern steps, so a value can be read right after a play or stop, before time
 * advances. The running time is then stepped to points just before and after a hide is due.
 */
#include "framework/animations/ImagePattern.h"
#include "framework/animations/LocalChangeablePattern.h"
#include "game/ui/effects/UIDamagedEffect.h"
#include "game/ui/effects/UIDyingEffect.h"
#include "game/ui/effects/UIFallAsleepEffect.h"
#include "tests/game/ui/UiTest.h"

using namespace tamzo;
using namespace tamzo::Test;

namespace {
class StateEffectsTest : public UiTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test framework skip the test body, so the lookups
        // there can rely on the scene.
        ASSERT_NE(MakeScene(R"(
import Doorstep.Framework
Item {
    Item { id: hurt; objectName: "hurt"; visible: false
        Rectangle { id: tint; color: "transparent" }
        Rectangle { id: edge; color: "transparent" }
    }
    ImageAnimation { id: a0; objectName: "a0"; target: tint; pattern.tweenableFloatColors: [TweenableColor {}, TweenableColor { value: "transparent" }] }
    ImageAnimation { id: a1; target: edge; pattern.tweenableFloatColors: [TweenableColor {}, TweenableColor { value: "transparent" }] }
    UIDamagedEffect { objectName: "damaged"; target: hurt; damagedColor: "red"; vignetteColor: "darkred"; animations: [a0, a1] }

    Rectangle { id: dark; objectName: "dark"; visible: false; color: "transparent" }
    ImageAnimation { id: d0; objectName: "d0"; target: dark; pattern.tweenableFloatColors: [TweenableColor { duration: 0.5 }] }
    UIDyingEffect { objectName: "dying"; target: dark; disableTime: 1; baseColor: "black"; animations: [d0] }

    Item { id: lids; visible: false; Rectangle { id: lid; width: 10; height: 10 } }
    LocalChangeableAnimation { id: l0; objectName: "l0"; target: lid
        pattern.operation: LocalChangeablePattern.Scale
        pattern.moveingPlatformPosition: [TweenableVector { positionToGoLocal: Qt.vector3d(1, 1, 1); duration: 0.5 }] }
    UIFallAsleepEffect { objectName: "asleep"; target: lids; animations: [l0] }
})"),
            nullptr);
    }
};
} // namespace

TEST_F(StateEffectsTest, DamageFlashScalesWithTheBlowAndAnotherBlowKeepsItShown)
{
    auto* damaged = Find<UI::UIDamagedEffect>("damaged");
    damaged->Play(0.05F, 1.0F);
    auto& steps = Find<Animations::ImageAnimation>("a0")->GetPattern()->TweenableFloatColors;
    // A blow of 0.05 out of 1 still flashes at 0.2, so weak hits stay visible. The two steps last
    // 1/3 and 2/3 of a second, one second together, which the waits below build on.
    EXPECT_NEAR(steps.At(0)->Value.alphaF(), 0.2, 1e-3);
    EXPECT_NEAR(steps.At(0)->Duration, 1.0 / 3.0, 1e-5);
    EXPECT_NEAR(steps.At(1)->Duration, 1.0 / 1.5, 1e-5);
    EXPECT_TRUE(damaged->IsPlaying());
    Run(0.5);
    damaged->Play(0.8F, 1.0F);
    Run(0.8);
    EXPECT_TRUE(damaged->IsPlaying()); // 1.3 s after the first, 0.8 s after the second
    Run(0.3);
    EXPECT_FALSE(damaged->IsPlaying());
}

TEST_F(StateEffectsTest, DyingVignetteKeepsItsStrengthForTheNextPlayAndFadesOutWhenStopped)
{
    auto* dying = Find<UI::UIDyingEffect>("dying");
    auto& step = *Find<Animations::ImageAnimation>("d0")->GetPattern()->TweenableFloatColors.At(0);
    dying->Play(0.1F);
    EXPECT_NEAR(step.Value.alphaF(), 0.2, 1e-3);
    dying->Play(0.7F);
    EXPECT_NEAR(step.Value.alphaF(), 0.7, 1e-3);
    dying->Stop();
    EXPECT_NEAR(step.Value.alphaF(), 0.0, 1e-3);
    Run(0.5);
    dying->Play(0.5F); // back before the hide: stays
    // Ends 1.5 seconds after the stop, beyond the disableTime of 1, so a hide left pending from
    // that stop would have shown by now.
    Run(1.0);
    EXPECT_TRUE(dying->IsPlaying());
}

TEST_F(StateEffectsTest, EyelidsCloseAsFarAsTheCharacterIsSleepy)
{
    auto* asleep = Find<UI::UIFallAsleepEffect>("asleep");
    auto& goal = Find<Animations::LocalChangeableAnimation>("l0")
                     ->GetPattern()
                     ->MoveingPlatformPosition.At(0)
                     ->PositionToGoLocal;
    // The goal is twice the amount within the limits 0.4 and 2: 0.7 gives 1.4, while 0.1 would
    // give 0.2 and is raised to 0.4, and 3.0 would give 6 and is held at 2.
    for (const auto& [amount, y] : {std::pair {0.1F, 0.4F}, std::pair {0.7F, 1.4F}, std::pair {3.0F, 2.0F}}) {
        asleep->Play(amount);
        EXPECT_NEAR(goal.y(), y, 1e-5) << amount;
    }
    EXPECT_TRUE(asleep->IsPlaying());
    asleep->Stop();
    EXPECT_NEAR(goal.y(), 0.0, 1e-5);
    Run(1.1);
    EXPECT_FALSE(asleep->IsPlaying());
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}
