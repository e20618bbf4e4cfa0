/*
 * Checks a step that suspends its sequence until a yes or no signal arrives. The test plays the
 * user by emitting the question's signals directly, and the fixture records each finished run as
 * true for complete or false for failed. The list therefore shows the order in which runs end.
 */
#include "engine/core/FrameLoop.h"
#include "game/simulation/actions/GameTriggersConstructor.h"
#include "game/simulation/actions/steps/ConfirmActionConstructable.h"
#include "game/simulation/actions/triggers/OpenConfirmActionTrigger.h"

#include <gtest/gtest.h>

#include <memory>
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

    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope scope {loop};
    GameTriggersConstructor sequence;
    OpenConfirmActionTrigger question;
    std::vector<bool> outcomes;
};
} // namespace

TEST_F(AwaitingStepsTest, AQuestionGoesOnOnYesStopsOnNoAndRefusesASecondRunWhileItWaits)
{
    auto ask = std::make_shared<ConfirmActionConstructable>();
    ask->Build(&sequence, &question);
    sequence.SetSequence({ask});

    // The run stops at the question, so Trigger returns with no outcome yet.
    sequence.Trigger();
    EXPECT_TRUE(outcomes.empty());
    emit question.answerYesEvent();
    emit question.answerNoEvent();
    EXPECT_EQ(outcomes, std::vector<bool> {true}) << "an answer ends the wait; a later one reaches nobody";

    sequence.Trigger();
    emit question.answerNoEvent();
    EXPECT_EQ(outcomes, (std::vector<bool> {true, false}));

    // A second run while the first waits fails at once; the first still gets its own answer.
    sequence.Trigger();
    sequence.Trigger();
    EXPECT_EQ(outcomes, (std::vector<bool> {true, false, false}));
    emit question.answerYesEvent();
    // The refused run recorded its false first, although it started second; the single yes then
    // adds one true, not two.
    EXPECT_EQ(outcomes, (std::vector<bool> {true, false, false, true}));
    sequence.Trigger();
    emit question.answerYesEvent();
    EXPECT_EQ(outcomes, (std::vector<bool> {true, false, false, true, true})) << "the step is free again";
}
