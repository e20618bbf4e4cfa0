/*
 * Checks a timed dial, first its hit rule alone and then whole attempts in a QML scene run frame
 * by frame. Play stops the world's clock and shows the dial, the needle sets off after half a
 * second, a press or a full turn settles the attempt, and the answer reaches the callback after a
 * flash. The fixture gathers the answers in a list, so a missing one and a doubled one both show.
 * The last test goes through the step that awaits such an answer.
 */
#include "game/simulation/character/SkillCheck.h"
#include "engine/core/Random.h"
#include "engine/platform/audio/AudioManager.h"
#include "engine/scene/RectTransform.h"
#include "game/model/world/PanelsHandler.h"
#include "game/model/world/TimeScaleHandler.h"
#include "game/model/world/World.h"
#include "game/simulation/character/SkillCheckConstructable.h"
#include "game/ui/widgets/UILine.h"
#include "tests/game/simulation/TestScope.h"
#include "tests/support/QmlTest.h"

#include <cmath>
#include <optional>
#include <vector>

using namespace tamzo;
using Gameplay::SkillCheck;

TEST(SkillCheckZone, ANeedleCountsTheDialFromTheOtherEnd)
{
    struct Case
    {
        float progress, start, size;
        bool inside;
    };
    // The cases at 0.5 and 0.7 lie exactly on the ends of the arc, so a strict comparison in the
    // hit rule would flip them.
    const std::vector<Case> cases {
        {0.6F, 0.3F, 0.2F, true}, // 1 - 0.6 = 0.4 lies in 0.3..0.5
        {0.5F, 0.3F, 0.2F, true}, // the arc's far end counts
        {0.7F, 0.3F, 0.2F, true}, // and its near end
        {0.3F, 0.3F, 0.2F, false}, // the needle at 0.7, past the arc
        {0.75F, 0.3F, 0.2F, false}, // the needle at 0.25, before it
        {1.0F, 0.0F, 0.1F, true}, // ran out: only an arc from the top catches it
        {1.0F, 0.05F, 0.1F, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkillCheck::IsInside(c.progress, c.start, c.size), c.inside)
            << "progress " << c.progress << " on " << c.start << "+" << c.size;
}

namespace {
class SkillCheckTest : public Test::QmlTest
{
protected:
    void SetUp() override
    {
        tamzo::Test::TestScope::Register();
        // The scene takes its services through this hook while it is being made, so it is set
        // before Make and cleared in TearDown.
        tamzo::Test::TestScope::Offer() = [this](Engine::Container& container) {
            container.RegisterInstance(panels);
            container.RegisterInstance(audio);
        };
        ASSERT_NE(Make(R"(
import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Test
TestScope {
    components: [fade, caption, oneShot]
    Rectangle { id: veil; visible: false; color: "transparent" }
    Item { id: blocker; visible: false }
    Label { id: captionText; visible: false }
    CenterText { id: caption; blockRaycast: blocker; text: captionText; textTmp: captionText }
    FadeTransition { id: fade; gameObject: veil; image: veil }
    FadeTransitionConfigSO { id: darken; duration: 0.1; color: "green" }
    FadeTransitionConfigSO { id: lighten; duration: 0.1; color: "transparent" }
    UIOneShotEffect {
        id: oneShot
        blinkGreen: [darken, lighten]; blinkYellow: [darken, lighten]; blinkRed: [darken, lighten]
        fallAsleep: [darken, lighten]; fastSleep: [darken, lighten]
        itemBuyedString: "HUD/itemBought"
    }
    SkillCheckDial { anchors.fill: parent }
})"),
            nullptr);
        check = Find<SkillCheck>("skillCheck.dial");
        ASSERT_NE(check, nullptr);
        zone = Find<UI::UILine>("skillCheck.zone");
        needle = Find<QQuickItem>("skillCheck.needle");
    }
    void TearDown() override { tamzo::Test::TestScope::Offer() = nullptr; }

    // Turns seconds into whole frames at 60 a second, so 0.55 seconds become 33 frames.
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }
    Engine::Callback<bool> Answer()
    {
        // Results are appended rather than overwritten, so an attempt that answered twice would be
        // noticed.
        return {owner, [this](bool result) { answers.push_back(result); }};
    }
    // The rotation goes negative as the needle advances, hence the sign; -180 degrees gives 0.5 of
    // a turn, comparable with the progress.
    [[nodiscard]] double NeedleTurn() const { return -Engine::RectTransform(needle).LocalRotation() / 360.0; }

    std::shared_ptr<Gameplay::World> world = std::make_shared<Gameplay::World>();
    Engine::Lifetime clock;
    // The handler is built from the world and the clock above it, and the panels below are built
    // from the handler, so the order of these members matters.
    std::shared_ptr<Gameplay::TimeScaleHandler> scale
        = std::make_shared<Gameplay::TimeScaleHandler>(world, clock);
    std::shared_ptr<Gameplay::PanelsHandler> panels = std::make_shared<Gameplay::PanelsHandler>(scale);
    std::shared_ptr<Engine::AudioManager> audio
        = std::make_shared<Engine::AudioManager>(Engine::AudioManager::Output::Silent);
    SkillCheck* check = nullptr;
    UI::UILine* zone = nullptr;
    QQuickItem* needle = nullptr;
    Engine::Lifetime owner;
    std::vector<bool> answers;
};
} // namespace

TEST_F(SkillCheckTest, TheArcIsClampedAndPlacedWhereTheDialShowsIt)
{
    for (int seed = 1; seed <= 20; ++seed) {
        Engine::Random::Shared().Seed(static_cast<std::uint64_t>(seed));
        // Even seeds ask for a tiny arc and odd ones for a full circle, so both limits, 0.05 and
        // 0.9, are reached.
        const float radius = seed % 2 == 0 ? 0.02F : 1.0F;
        check->Play(Answer(), radius, 1.0F);
        if (radius < 0.05F) {
            EXPECT_FLOAT_EQ(check->ZoneSize(), 0.05F);
            EXPECT_GE(check->ZoneStart(), 0.0F);
            EXPECT_LE(check->ZoneStart(), 0.8F);
        } else {
            EXPECT_FLOAT_EQ(check->ZoneSize(), 0.9F);
            // The largest arc may begin slightly before the top, so its far end falls between 0.85
            // and 0.9.
            EXPECT_GE(check->ZoneStart(), -0.05F);
            EXPECT_LE(check->ZoneStart(), 0.0F);
        }
        EXPECT_FLOAT_EQ(static_cast<float>(zone->StartRatio()), check->ZoneStart());
        EXPECT_FLOAT_EQ(static_cast<float>(zone->EndRatio()), check->ZoneStart() + check->ZoneSize());
        // The wait of 0.5, the turn of 1 second and the flash of 0.2 fit into this, so the next
        // Play does not meet a running attempt.
        Run(2.0);
    }
    EXPECT_EQ(answers.size(), 20U);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(SkillCheckTest, APressScoresWhereTheNeedleStandsAndStopsTheClockUntilTheAnswer)
{
    Engine::Random::Shared().Seed(5);
    check->Play(Answer(), 0.3F, 1.0F);
    EXPECT_FLOAT_EQ(world->TimeScale().Value(), 0.0F);
    // The dial shows for half a second before the needle moves: a press then is no press.
    Run(0.3);
    check->SkillcheckPressed();
    EXPECT_FALSE(check->IsRunning());
    EXPECT_FLOAT_EQ(check->CheckmarkAmount(), 0.0F);
    // The first 0.2 completes the half second of waiting, and 0.55 of a one-second turn follows.
    // The bounds of 0.4 and 0.7 allow for some frames of difference.
    Run(0.2 + 0.55);
    ASSERT_TRUE(check->IsRunning());
    const float progress = check->CheckmarkAmount();
    EXPECT_GT(progress, 0.4F);
    EXPECT_LT(progress, 0.7F);
    check->SkillcheckPressed();
    EXPECT_FALSE(check->IsRunning());
    // What the dial shows is what counts: the needle stands where the progress stopped.
    EXPECT_NEAR(NeedleTurn(), progress, 1e-4);
    // The expected answer uses the progress read before the press, so a needle that moved on
    // during the press would be caught.
    const bool expected = SkillCheck::IsInside(progress, check->ZoneStart(), check->ZoneSize());
    // The answer comes once the flash is over, with the clock running again.
    EXPECT_TRUE(answers.empty());
    Run(0.5);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0], expected);
    EXPECT_FLOAT_EQ(world->TimeScale().Value(), 1.0F);
    // A press after the end changes nothing.
    check->SkillcheckPressed();
    Run(0.5);
    EXPECT_EQ(answers.size(), 1U);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(SkillCheckTest, AnAttemptLeftAloneRunsOutWithTheNeedleBackAtTheTop)
{
    Engine::Random::Shared().Seed(11);
    check->Play(Answer(), 0.2F, 1.0F);
    // This runs 0.1 seconds past the end of the turn, and the progress still has to stop at
    // exactly 1.
    Run(0.5 + 1.1);
    EXPECT_FLOAT_EQ(check->CheckmarkAmount(), 1.0F);
    EXPECT_NEAR(NeedleTurn(), 1.0, 1e-4);
    Run(0.5);
    ASSERT_EQ(answers.size(), 1U);
    // A full turn puts the needle at 1 - 1 = 0, which only an arc starting at or before the top
    // contains.
    EXPECT_EQ(answers[0], check->ZoneStart() <= 0.0F);
}

TEST_F(SkillCheckTest, ASecondAttemptWhileOneRunsIsRefusedAndTheFirstGoesOn)
{
    check->Play(Answer(), 0.3F, 1.0F);
    std::optional<bool> second;
    // The refusal answers false within the call itself, so no frames are needed before the check.
    check->Play(Engine::Callback<bool>(owner, [&](bool result) { second = result; }), 0.3F, 1.0F);
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(*second);
    Run(2.5);
    EXPECT_EQ(answers.size(), 1U);
    // The refused attempt must not leave a stop of its own on the clock.
    EXPECT_FLOAT_EQ(world->TimeScale().Value(), 1.0F);
}

TEST_F(SkillCheckTest, TheStepWaitsForTheAnswerAndARunOfItWhileItWaitsFails)
{
    Gameplay::SkillCheckConstructable step;
    step.Build(nullptr, check, 0.9F, 1.0F);
    std::optional<bool> first;
    std::optional<bool> second;
    // Declared after the step and the results, this lifetime ends before them, and the coroutines
    // it holds refer to all three.
    Engine::Lifetime runs;
    Engine::Spawn(
        runs, [](Gameplay::SkillCheckConstructable& s, std::optional<bool>& out) -> Engine::Task<void> {
            out = co_await s.Trigger();
        }(step, first));
    EXPECT_TRUE(step.IsWaiting());
    Engine::Spawn(
        runs, [](Gameplay::SkillCheckConstructable& s, std::optional<bool>& out) -> Engine::Task<void> {
            out = co_await s.Trigger();
        }(step, second));
    // The second run ends at once with false, and the first is left waiting undisturbed.
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(*second);
    EXPECT_FALSE(first.has_value());
    // Half a second of waiting and half of the turn, so the press that follows finds the needle
    // moving and is accepted.
    Run(0.5 + 0.5);
    check->SkillcheckPressed();
    Run(0.5);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, SkillCheck::IsInside(check->CheckmarkAmount(), check->ZoneStart(), check->ZoneSize()));
    EXPECT_FALSE(step.IsWaiting());
}
