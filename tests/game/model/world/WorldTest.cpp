/*
 * Checks the game clock on two levels. The World tests add minutes by hand and follow the time of
 * day, the day count, the order of notifications, and the stored form. The Clock tests drive a
 * frame loop instead: TimeScaleHandler turns scaled seconds into minutes of the world, and
 * PanelsHandler changes its speed as panels open and close.
 */
#include "game/model/world/World.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/platform/CrashJournal.h"
#include "game/model/save/StoredForm.h"
#include "game/model/world/PanelsHandler.h"
#include "game/model/world/TimeScaleHandler.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tamzo::Gameplay {
namespace {

constexpr Save::JsonSerializerSettings SAVE_SETTINGS {true, true};

// Turns a clock time into the minute of the day that World counts in: At(5, 59) is 359 and At(18,
// 0) is 1080.
int At(int hours, int minutes)
{
    return hours * 60 + minutes;
}

/// A world at the given minute of day and day, its day flag as a loaded record would hold it.
std::shared_ptr<World> WorldAt(int time, int day, bool dayWasUpdated)
{
    // Goes through the transfer object because the day flag is part of the stored state; members
    // not set here keep its defaults.
    World::WorldDataTransferObject dto;
    dto.Time = time;
    dto.DayNumber = day;
    dto.DayWasUpdated = dayWasUpdated;
    return World::FromDTO(dto);
}

TEST(World, CountsTheDayAtSixInTheMorningAndWrapsAtMidnight)
{
    struct Case
    {
        int time;
        bool counted;
        int added;
        int expectedTime;
        int expectedDay;
    };
    // The flag says whether the current day has been counted, so 5:59 plus one minute moves day 5
    // to 6 when it is false and leaves 5 when it is true. In the fourth case 1380 + 600 = 1980,
    // less 1440 gives 540, or 9:00; the wrap clears the flag, but the day stays 5.
    const std::vector<Case> cases {
        {At(23, 59), true, 1, 0, 5},
        {At(5, 59), false, 1, At(6, 0), 6},
        {At(5, 59), true, 1, At(6, 0), 5},
        {At(23, 0), true, 600, At(9, 0), 5},
        {At(1, 0), false, 540, At(10, 0), 6},
        {At(12, 0), true, 120, At(14, 0), 5},
    };
    for (const auto& c : cases) {
        const auto world = WorldAt(c.time, 5, c.counted);
        world->AddTime(c.added);
        EXPECT_EQ(world->Time().Value(), c.expectedTime) << c.time << " + " << c.added;
        EXPECT_EQ(world->DayNumber.Value(), c.expectedDay) << c.time << " + " << c.added;
    }
}

TEST(World, AJumpPastMidnightThatLandsAfterSixCountsTheDayOnTheNextTick)
{
    const auto world = WorldAt(At(23, 0), 3, true);
    world->AddTime(600);
    EXPECT_EQ(world->Time().Value(), At(9, 0));
    EXPECT_EQ(world->DayNumber.Value(), 3);
    // One call does not both wrap and count. The wrap leaves the flag false, and the next call,
    // even of one minute, finds the time past six and counts the day.
    EXPECT_FALSE(world->DayWasUpdated());
    world->AddTime(1);
    EXPECT_EQ(world->Time().Value(), At(9, 1));
    EXPECT_EQ(world->DayNumber.Value(), 4);
}

TEST(World, ANewWorldTurnsToDayTwoAtTheSixOClockAfterItsFirstMidnight)
{
    // A new world starts at six with its flag already set; otherwise the first minute would count
    // a second day.
    World world;
    EXPECT_EQ(world.Time().Value(), World::NEW_DAY_TIME);
    EXPECT_EQ(world.DayNumber.Value(), 1);
    EXPECT_TRUE(world.DayWasUpdated());
    // Six in the morning plus 18 hours is 1080 single minutes, which ends exactly on midnight. The
    // next loop stops at 5:59, one minute short of the count.
    for (int minute = 0; minute < At(18, 0); ++minute)
        world.AddTime(1);
    EXPECT_EQ(world.Time().Value(), 0);
    EXPECT_EQ(world.DayNumber.Value(), 1);
    for (int minute = 0; minute < At(6, 0) - 1; ++minute)
        world.AddTime(1);
    EXPECT_EQ(world.DayNumber.Value(), 1);
    world.AddTime(1);
    EXPECT_EQ(world.Time().Value(), At(6, 0));
    EXPECT_EQ(world.DayNumber.Value(), 2);
}

TEST(World, ListenersHearTheOldTimeAndTheDayIsCountedBeforeItsListenersRun)
{
    const auto world = WorldAt(At(5, 59), 1, false);
    Engine::Lifetime owner;
    std::vector<std::string> heard;
    world->OnTimeElapsed.Subscribe(owner, [&](int minutes) {
        heard.push_back(
            "elapsed " + std::to_string(minutes) + " at " + std::to_string(world->Time().Value()));
    });
    // Saves from inside the day listener, while the clock still shows 359. The flag must be true
    // by then, or the loaded world would reach 360 and count the day again, giving 3.
    World::WorldDataTransferObject savedOnNewDay;
    world->DayNumber.Skip(1).Subscribe(owner, [&](int day) {
        heard.push_back("day " + std::to_string(day) + " at " + std::to_string(world->Time().Value()));
        savedOnNewDay = world->ToDTO();
    });
    world->Time().Skip(1).Subscribe(
        owner, [&](int time) { heard.push_back("time " + std::to_string(time)); });
    // The order is fixed: elapsed minutes first, then the new day, then the new time. The first
    // two listeners therefore still read 359.
    world->AddTime(1);
    EXPECT_EQ(heard, (std::vector<std::string> {"elapsed 1 at 359", "day 2 at 359", "time 360"}));

    // The day's save, loaded, does not count the same day a second time.
    EXPECT_TRUE(savedOnNewDay.DayWasUpdated);
    const auto loaded = World::FromDTO(savedOnNewDay);
    loaded->AddTime(1);
    EXPECT_EQ(loaded->DayNumber.Value(), 2);
}

TEST(World, PrecipitationComesWithinItsWindowBothEndsIncluded)
{
    World world;
    EXPECT_FALSE(world.IsPrecipitationComing());
    // The window runs from 360 to 420 and the world starts at 360. One hour later it is at 420,
    // still inside, and 421 is the first minute outside.
    world.PrecipitationTime = {At(6, 0), At(7, 0)};
    EXPECT_TRUE(world.IsPrecipitationComing());
    world.AddTime(60);
    EXPECT_TRUE(world.IsPrecipitationComing());
    world.AddTime(1);
    EXPECT_FALSE(world.IsPrecipitationComing());
}

TEST(World, StoredFormListsTheClockSeasonAndForecastInOrder)
{
    World world;
    world.AddTime(75);
    world.Season.Set(GameData::SeasonSO::Season::Winter);
    world.Weathers.Add(World::WeatherType::Sunny);
    world.Weathers.Add(World::WeatherType::HeavyPrecipitation);
    world.PrecipitationTime = {500, 560};
    world.BottlesSellPrice.Set(4);
    const auto json = Save::ToJson(world.ToDTO(), SAVE_SETTINGS);
    // The time is the starting 360 plus 75. Season and weathers are stored as numbers: Winter is
    // 2, Sunny 0 and HeavyPrecipitation 3.
    EXPECT_EQ(json.dump(),
        R"({"Time":435,"DayNumber":1,"DayWasUpdated":true,"BottlesSellPrice":4,)"
        R"("PrecipitationTime":{"x":500,"y":560},"Season":2,"Weathers":[0,3]})");

    World::WorldDataTransferObject read;
    Save::FromJson(json, read, SAVE_SETTINGS);
    const auto loaded = World::FromDTO(read);
    EXPECT_EQ(Save::ToJson(loaded->ToDTO(), SAVE_SETTINGS), json);
    // The speed is not in the stored text, so a loaded world begins at 1, and it has no listeners
    // until someone subscribes.
    EXPECT_EQ(loaded->TimeScale().Value(), 1.0F);
    EXPECT_EQ(loaded->OnTimeElapsed.ListenerCount(), 0u);
}

TEST(World, AStoredWorldMissingMembersTakesTheStoredFormsDefaults)
{
    World::WorldDataTransferObject read;
    Save::FromJson(
        Engine::Json::parse(R"({"Time":700,"Weathers":null,"Unknown":[1,2]})"), read, SAVE_SETTINGS);
    const auto world = World::FromDTO(read);
    EXPECT_EQ(world->Time().Value(), 700);
    EXPECT_EQ(world->DayNumber.Value(), 1);
    // The stored form defaults the flag to false, although a new world starts with true.
    EXPECT_FALSE(world->DayWasUpdated());
    EXPECT_EQ(world->BottlesSellPrice.Value(), 3);
    EXPECT_EQ(world->PrecipitationTime, (Engine::Vector2Int {-1, -1}));
    EXPECT_EQ(world->Weathers.Count(), 0u);
    EXPECT_EQ(world->Season.Value(), GameData::SeasonSO::Season::Summer);
}

// Members are built from top to bottom and destroyed in reverse, so their order matters: the
// handler needs the world and the scene, and the panels need the handler. The handler is not given
// the loop directly, so the scope has to exist before it.
class Clock : public ::testing::Test
{
protected:
    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope scope {loop};
    Engine::Lifetime scene;
    std::shared_ptr<World> world = std::make_shared<World>();
    std::shared_ptr<TimeScaleHandler> handler = std::make_shared<TimeScaleHandler>(world, scene);
    PanelsHandler panels {handler};

    // Advances the loop and returns how far the world's clock moved. Seconds should be a multiple
    // of 0.25, and the run must not cross midnight, where the difference would turn negative.
    int MinutesIn(double seconds)
    {
        const int before = world->Time().Value();
        // Quarter-second frames add up exactly, so a minute falls due on its frame.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 4)); ++frame)
            loop.Advance(0.25);
        return world->Time().Value() - before;
    }
};

TEST_F(Clock, StandsStillUntilStartedThenTicksAMinuteASecondOfScaledTime)
{
    EXPECT_EQ(MinutesIn(5), 0);
    handler->SetTimeScale(1);
    EXPECT_EQ(MinutesIn(5), 5);
    handler->SetTimeScale(2);
    EXPECT_EQ(MinutesIn(5), 10);
    EXPECT_EQ(world->TimeScale().Value(), 2.0F);

    // The loop has a speed of its own. It stops the clock here although the handler is still set
    // to 2.
    loop.SetTimeScale(0.0F); // the pause menu
    EXPECT_EQ(MinutesIn(5), 0);
    loop.SetTimeScale(1.0F);

    handler->SetTimeScale(0);
    EXPECT_EQ(MinutesIn(5), 0);
    EXPECT_EQ(world->TimeScale().Value(), 0.0F);
}

TEST_F(Clock, EveryNewSpeedStartsTheMinuteAgain)
{
    handler->SetTimeScale(1);
    EXPECT_EQ(MinutesIn(0.75), 0);
    // Setting the same speed again throws away the 0.75 seconds already run. Without that restart
    // the next 0.75 would bring the total to 1.5 and a minute would fall due; instead it takes
    // 0.25 more.
    handler->SetTimeScale(1);
    EXPECT_EQ(MinutesIn(0.75), 0);
    EXPECT_EQ(MinutesIn(0.25), 1);
}

TEST_F(Clock, EndsWithTheSceneThatOwnsIt)
{
    handler->SetTimeScale(1);
    scene.Clear();
    EXPECT_EQ(MinutesIn(3), 0);
    // Clearing the scene is final for this handler: a new speed does not start the clock again,
    // and the loop is left with nothing pending.
    handler->SetTimeScale(1);
    EXPECT_EQ(MinutesIn(3), 0);
    EXPECT_EQ(loop.PendingCount(), 0u);
}

TEST_F(Clock, PanelsStopTheClockAndRestoreTheSpeedBelowThemWhenClosed)
{
    handler->SetTimeScale(1);
    panels.Add(2); // searching
    EXPECT_EQ(MinutesIn(2), 4);
    panels.Add(0); // a panel opened while searching
    EXPECT_EQ(MinutesIn(2), 0);
    // Add was given no name, so Pop takes off the top entry whatever it is told. The name serves
    // for the warning when there is nothing to take off.
    panels.Pop("Inventory");
    EXPECT_EQ(world->TimeScale().Value(), 2.0F);
    EXPECT_EQ(MinutesIn(2), 4);
    // With the stack empty again, the clock returns to the speed set before the first panel.
    panels.Pop("Searching");
    EXPECT_EQ(world->TimeScale().Value(), 1.0F);
    EXPECT_EQ(MinutesIn(2), 2);

    // The clock runs at the speed on top, not the slowest one asked for.
    panels.Add(0);
    panels.Add(2);
    EXPECT_EQ(world->TimeScale().Value(), 2.0F);
    panels.Pop("a");
    panels.Pop("b");
}

TEST_F(Clock, PoppingAnEmptyStackWarnsAndChangesNothing)
{
    handler->SetTimeScale(1);
    Tests::TempFolder folder;
    auto journal = std::make_unique<Engine::CrashJournal>(folder.Path());
    std::vector<std::string> lines;
    Engine::Log::SetQuiet(true);
    // The sink copies the line into a string. It is declared after the list it fills, so it is
    // destroyed first and cannot write to a list that is gone.
    auto sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Warning)
            lines.emplace_back(line);
    });
    // Leaves half a minute running, so that a restart caused by the Pop below would show in the
    // last check.
    EXPECT_EQ(MinutesIn(0.5), 0);
    panels.Pop("Shop");
    Engine::Log::SetQuiet(false);
    EXPECT_EQ(lines, std::vector<std::string> {"PanelsHandler Pop called by Shop but collection is 0."});
    // The journal is destroyed before its file is opened for reading.
    journal.reset();
    std::stringstream crashes;
    crashes << std::ifstream(folder / "crash.jsonl").rdbuf();
    EXPECT_NE(crashes.str().find("PanelsHandler Pop called by Shop but collection is 0."), std::string::npos)
        << "the crash log hears it too";
    EXPECT_EQ(world->TimeScale().Value(), 1.0F);
    // The running minute was not restarted either.
    EXPECT_EQ(MinutesIn(0.5), 1);
}

} // namespace
} // namespace tamzo::Gameplay
