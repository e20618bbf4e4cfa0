#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "game/simulation/actions/GameTriggersConstructor.h"
#include "game/simulation/actions/steps/ConfirmActionConstructable.h"
#include "game/simulation/actions/steps/SkillCheckConstructable.h"
#include "game/simulation/actions/triggers/OpenConfirmActionTrigger.h"
#include "game/simulation/character/SkillCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace tamzo;
using namespace tamzo::Gameplay;

namespace {
class AwaitingStepsTest : public ::testing::Test
{
protected:
    AwaitingStepsTest()
    {
        QObject::connect(
            &sequence, &GameTriggersConstructor::completeEvent, [this] { outcomes.push_back(true); });
        QObject::connect(
            &sequence, &GameTriggersConstructor::failedEvent, [this] { outcomes.push_back(false); });
    }

    /// Runs the sweep until the needle stands at `needle` (the dial counted from the arc's end).
    void SweepTo(float needle)
    {
        while (check.IsSweeping() && 1.0F - check.Progress() > needle)
            loop.Advance(0.001);
    }

    void Run(double seconds)
    {
        for (double t = 0.0; t < seconds; t += 0.05)
            loop.Advance(0.05);
    }

    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope scope {loop};
    GameTriggersConstructor sequence;
    OpenConfirmActionTrigger question;
    SkillCheck check;
    std::vector<bool> outcomes;
};
} // namespace

TEST_F(AwaitingStepsTest, AQuestionGoesOnOnYesStopsOnNoAndAnswersAnOverriddenRunNo)
{
    auto ask = std::make_shared<ConfirmActionConstructable>();
    ask->Build(&sequence, &question);
    sequence.SetSequence({ask});

    sequence.Trigger();
    EXPECT_TRUE(outcomes.empty());
    emit question.answerYesEvent();
    emit question.answerNoEvent();
    EXPECT_EQ(outcomes, std::vector<bool> {true}) << "an answer ends the wait; a later one reaches nobody";

    sequence.Trigger();
    emit question.answerNoEvent();
    EXPECT_EQ(outcomes, (std::vector<bool> {true, false}));

    // A second run while the first waits: the first ends with no, the second waits for its own answer.
    sequence.Trigger();
    sequence.Trigger();
    EXPECT_EQ(outcomes, (std::vector<bool> {true, false, false}));
    emit question.answerYesEvent();
    EXPECT_EQ(outcomes, (std::vector<bool> {true, false, false, true}));
}

TEST_F(AwaitingStepsTest, TheArcIsClampedAndPlacedWithinTheDial)
{
    Engine::Random::Shared().Seed(4);
    for (int i = 0; i < 50; ++i) {
        check.Play(nullptr, 0.02F, 1.0F);
        EXPECT_FLOAT_EQ(check.ArcWidth(), 0.05F);
        EXPECT_GE(check.ArcStart(), 0.0F);
        EXPECT_LE(check.ArcStart(), 0.8F);
        check.Play(nullptr, 1.0F, 1.0F);
        EXPECT_FLOAT_EQ(check.ArcWidth(), 0.9F);
        EXPECT_GE(check.ArcStart(), -0.05F);
        EXPECT_LE(check.ArcStart(), 0.0F);
    }
}

TEST_F(AwaitingStepsTest, StoppingTheNeedleInsideTheArcSucceedsAndOutsideFails)
{
    Engine::Random::Shared().Seed(8);
    auto step = std::make_shared<SkillCheckConstructable>();
    step->Build(&sequence, &check, 0.2F, 1.0F);
    sequence.SetSequence({step});

    sequence.Trigger();
    loop.Advance(0.4);
    EXPECT_FALSE(check.IsSweeping()) << "the sweep starts after half a second";
    loop.Advance(0.2);
    SweepTo(check.ArcStart() + check.ArcWidth() / 2.0F);
    check.SkillcheckPressed();
    EXPECT_EQ(outcomes, std::vector<bool> {true});
    check.SkillcheckPressed();
    EXPECT_EQ(outcomes, std::vector<bool> {true}) << "a press after the attempt does nothing";

    sequence.Trigger();
    loop.Advance(0.6);
    SweepTo(check.ArcStart() + check.ArcWidth() + 0.02F);
    check.SkillcheckPressed();
    EXPECT_EQ(outcomes, (std::vector<bool> {true, false}));
}

TEST_F(AwaitingStepsTest, ANeedleThatRunsOutSucceedsOnlyWhenTheArcStartsAtTheDialsStart)
{
    Engine::Random::Shared().Seed(2);
    std::optional<bool> result;
    check.Play([&](bool answer) { result = answer; }, 1.0F, 1.0F);
    Run(2.0);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result);

    result.reset();
    check.Play([&](bool answer) { result = answer; }, 0.2F, 1.0F);
    ASSERT_GT(check.ArcStart(), 0.0F);
    Run(2.0);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    EXPECT_FLOAT_EQ(check.Progress(), 1.0F);
}
