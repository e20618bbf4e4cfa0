/*
 * Runs a time-spending step through a real trigger sequence and adds up the minutes the world
 * reports, so the checks rest on elapsed time. The sequence needs its world before the first run.
 */
#include "game/simulation/actions/steps/TimeSpendConstructable.h"

#include "engine/core/Random.h"
#include "game/model/world/World.h"
#include "game/simulation/actions/GameTriggersConstructor.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace tamzo;
using namespace tamzo::Gameplay;

namespace {
class TimeSpendConstructableTest : public ::testing::Test
{
protected:
    int Spend(Engine::Vector2Int range)
    {
        auto step = std::make_shared<TimeSpendConstructable>();
        step->Build(&sequence, range);
        sequence.SetSequence({step});
        return Run();
    }
    int Run()
    {
        int elapsed = 0;
        // The handler writes to a local, so the connection must not outlive this call.
        auto listening = world.OnTimeElapsed.Connect([&](const int& minutes) { elapsed += minutes; });
        sequence.Trigger();
        return elapsed;
    }

    World world;
    GameTriggersConstructor sequence;
};
} // namespace

TEST_F(TimeSpendConstructableTest, SpendsARollWithTheUpperBoundExcludedAndPreviewsAnotherRoll)
{
    sequence.Initialize(nullptr, &world, nullptr);
    EXPECT_EQ(Spend({15, 15}), 15);
    EXPECT_EQ(Spend({15, 16}), 15);

    Engine::Random::Shared().Seed(3);
    std::set<int> spent;
    // With 30 possible values, 300 draws miss one given end with a chance of about 0.004 percent.
    for (int i = 0; i < 300; ++i)
        spent.insert(Spend({30, 60}));
    EXPECT_EQ(*spent.begin(), 30);
    EXPECT_EQ(*spent.rbegin(), 59);

    // The preview and the run are separate draws: the run does not repeat what the preview showed.
    auto step = std::make_shared<TimeSpendConstructable>();
    step->Build(&sequence, {0, 1000});
    int differing = 0;
    for (int i = 0; i < 20; ++i) {
        const int previewed = step->GetSummary().TimeSpend;
        sequence.SetSequence({step});
        differing += Run() != previewed ? 1 : 0;
    }
    // Two independent draws out of 1000 values rarely match, so 15 leaves ample room, while a
    // replayed preview would score 0.
    EXPECT_GT(differing, 15);
}
