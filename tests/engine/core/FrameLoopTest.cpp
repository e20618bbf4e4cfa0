/*
 * Moves a FrameLoop by hand with Advance, so timers, coroutine tasks, tweens and fixed updates run
 * on simulated seconds and not on the wall clock. The fixture makes its loop the current one
 * through a Scope, because calls such as Delay and Tween take no loop argument. Disposing a timer,
 * dropping a task or ending a Lifetime must take the pending work along, which the tests read from
 * counters, logs and PendingCount.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Task.h"
#include "engine/core/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tamzo::Engine;

namespace {
class FrameLoopTest : public ::testing::Test
{
protected:
    FrameLoop loop;
    FrameLoop::Scope scope {loop};
};

Task<int> Twice(int value)
{
    co_await Delay(1.0);
    co_return value * 2;
}

// A coroutine keeps its parameters, never a temporary lambda's captures.
Task<void> CountAfter(double seconds, int& counter)
{
    co_await Delay(seconds);
    ++counter;
}

Task<void> Chain(std::vector<std::string>& log)
{
    log.emplace_back("start");
    const int v = co_await Twice(21);
    log.push_back("got " + std::to_string(v));
    co_await EndOfFrame();
    log.emplace_back("end of frame");
}
} // namespace

TEST_F(FrameLoopTest, PeriodicTimerCatchesUpOverALongFrameAndStopsWithTimeScaleZero)
{
    int ticks = 0;
    auto timer = loop.Every(1.0, Clock::Scaled, [&] { ++ticks; });
    loop.Advance(3.5);
    EXPECT_EQ(ticks, 3);
    loop.SetTimeScale(0.0F);
    loop.Advance(10.0);
    EXPECT_EQ(ticks, 3);
    loop.SetTimeScale(2.0F);
    loop.Advance(1.0);
    // At scale 2 one second counts as two: scaled time goes from 3.5 to 5.5 and passes the marks
    // at 4 and 5.
    EXPECT_EQ(ticks, 5);
    timer.Dispose();
    loop.Advance(5.0);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(loop.PendingCount(), 0U);
}

TEST_F(FrameLoopTest, UnscaledTimersRunWhilePaused)
{
    loop.SetTimeScale(0.0F);
    bool fired = false;
    auto timer = loop.After(0.5, Clock::Unscaled, [&] { fired = true; });
    loop.Advance(0.6);
    EXPECT_TRUE(fired);
}

TEST_F(FrameLoopTest, TaskIsEagerAndResumesOnTheLoop)
{
    std::vector<std::string> log;
    auto task = Chain(log);
    EXPECT_EQ(log, (std::vector<std::string> {"start"}));
    loop.Advance(0.5);
    EXPECT_FALSE(task.IsDone());
    // The total of 1.1 seconds passes the delay in Twice, and the same Advance reaches the end of
    // its frame, so Chain finishes here.
    loop.Advance(0.6);
    EXPECT_EQ(log.size(), 3U);
    EXPECT_TRUE(task.IsDone());
}

TEST_F(FrameLoopTest, DestroyingAWaitingTaskCancelsItsWaitsAndCompletions)
{
    std::vector<std::string> log;
    Completion answer;
    // The coroutine reads its captures through this lambda object, so the object is named and
    // outlives the task made from it.
    auto waiter = [&]() -> Task<void> {
        co_await answer;
        log.emplace_back("answered");
    };
    {
        auto task = Chain(log);
        auto second = waiter();
    }
    // Nobody waits any more: completing now must not resume the destroyed coroutine.
    answer.Complete();
    loop.Advance(5.0);
    EXPECT_EQ(log, (std::vector<std::string> {"start"}));
    EXPECT_EQ(loop.PendingCount(), 0U);
}

TEST_F(FrameLoopTest, SpawnedTasksDieWithTheirOwnerAndFinishedOnesAreReleased)
{
    int finished = 0;
    auto owner = std::make_unique<Lifetime>();
    for (int i = 0; i < 100; ++i) {
        Spawn(*owner, CountAfter(0.1, finished));
        loop.Advance(0.2);
    }
    EXPECT_EQ(finished, 100);
    // A hundred tasks have ended but the owner may still hold some of them; the bound only shows
    // that finished ones do not pile up.
    EXPECT_LT(owner->Size(), 40U);
    Spawn(*owner, CountAfter(1.0, finished));
    owner.reset();
    loop.Advance(2.0);
    EXPECT_EQ(finished, 100);
}

TEST_F(FrameLoopTest, TweenEndsExactlyOnItsTarget)
{
    std::vector<float> values;
    auto tween = Tween(0.2, Ease::OutQuad, [&](float t) { values.push_back(t); });
    // At 60 frames a second 0.2 seconds take about 12 frames; the limit of 30 keeps a tween that
    // never ends from hanging the test.
    for (int i = 0; i < 30 && !tween.IsDone(); ++i)
        loop.Advance(1.0 / 60.0);
    ASSERT_TRUE(tween.IsDone());
    EXPECT_FLOAT_EQ(values.front(), 0.0F);
    EXPECT_FLOAT_EQ(values.back(), 1.0F);
    for (std::size_t i = 1; i < values.size(); ++i)
        EXPECT_LE(values[i - 1], values[i]);
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne)
{
    // Walks the enum by number, so its values must run without gaps from Linear to InOutBounce.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(Evaluate(ease, 0.0F), 0.0F, 1e-5F) << e;
        EXPECT_NEAR(Evaluate(ease, 1.0F), 1.0F, 1e-5F) << e;
    }
    // The in-out curves pass the middle at one half.
    for (const auto ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutQuart, Ease::InOutExpo,
             Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce})
        EXPECT_NEAR(Evaluate(ease, 0.5F), 0.5F, 1e-4F) << static_cast<int>(ease);
}

TEST_F(FrameLoopTest, CallbacksMayEndTheirOwnSubscriptionWhileRunning)
{
    int fixedRuns = 0;
    Subscription fixed;
    auto state = std::make_shared<int>(0); // a capture that would dangle if the callback died mid-call
    fixed = loop.OnFixedUpdate([&, state] {
        // The subscription ends first and the captures are used afterwards, so the loop must keep
        // the running function alive until it returns.
        fixed.Dispose();
        *state += 1;
        fixedRuns += *state;
    });
    loop.Advance(0.1);
    EXPECT_EQ(fixedRuns, 1);
}
