/*
 * Checks a latch that holds callbacks until a result arrives, runs them in the order they were
 * added, and answers later callers straight away with the stored result. The log is captured
 * through a sink, because the latch also reports a named result there.
 */
#include "framework/addons/ActionOnInitialized.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using tamzo::Addons::ActionOnInitialized;
using namespace tamzo::Engine;

namespace {
struct InfoLines
{
    // Quiet mode lasts as long as this object does; the sink still receives the lines the tests
    // compare.
    InfoLines() { Log::SetQuiet(true); }
    ~InfoLines() { Log::SetQuiet(false); }
    // Declared before sink, whose callback appends to it: members are destroyed in reverse order,
    // so the vector outlives the subscription.
    std::vector<std::string> lines;
    Subscription sink = Log::AddSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
};
} // namespace

TEST(ActionOnInitialized, RunsEarlyWaitersOnceInOrderAndLateOnesAtOnce)
{
    InfoLines log;
    ActionOnInitialized latch;
    std::vector<std::string> calls;
    latch.AddAction([&](bool result) {
        calls.push_back(std::string("first ") + (result ? "true" : "false"));
        // Registered while the queue runs: runs at once, the result being stored already.
        latch.AddAction(
            [&](bool inner) { calls.push_back(std::string("nested ") + (inner ? "true" : "false")); });
    });
    // An empty callback is accepted and skipped while waiting, and again below once a result is
    // stored.
    latch.AddAction(nullptr);
    latch.AddAction(
        [&](bool result) { calls.push_back(std::string("second ") + (result ? "true" : "false")); });
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(latch.IsInitialized());

    latch.SetResult(true, "Firebase");
    EXPECT_EQ(calls, (std::vector<std::string> {"first true", "nested true", "second true"}));
    EXPECT_EQ(log.lines, std::vector<std::string> {"Firebase Initialized: True"});

    // A later result is recorded and logged but runs nobody again.
    latch.SetResult(false, "Firebase");
    EXPECT_EQ(calls.size(), 3u);
    // IsInitialized follows the latest result, not the fact that one has arrived. After a failure
    // it is false, yet a late callback still runs at once and is given false.
    EXPECT_FALSE(latch.IsInitialized());
    EXPECT_EQ(log.lines.back(), "Firebase Initialized: False");
    latch.AddAction(
        [&](bool result) { calls.push_back(std::string("late ") + (result ? "true" : "false")); });
    latch.AddAction(nullptr);
    EXPECT_EQ(calls.back(), "late false");
}

TEST(ActionOnInitialized, AnEmptyNameLogsNothing)
{
    InfoLines log;
    ActionOnInitialized latch;
    bool ran = false;
    latch.AddAction([&](bool) { ran = true; });
    latch.SetResult(true, "");
    EXPECT_TRUE(ran);
    EXPECT_TRUE(log.lines.empty());
}
