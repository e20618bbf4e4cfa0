/*
 * Checks how a number of seconds is split and written, and how a timer and a regenerating value
 * behave over frames. The frame-driven tests make their own loop current and advance it by hand,
 * so results do not depend on real time. Once the timer or the value has nothing left to do, the
 * loop must have nothing pending.
 */
#include "framework/addons/TimeTimer.h"
#include "engine/core/FrameLoop.h"
#include "framework/addons/UpdatableValue.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tamzo;
using Addons::TimeFormatting;
using Addons::TimeTimer;

namespace {
// Sets these switches explicitly, so the expected texts do not lean on the defaults of
// TimeFormatting.
TimeFormatting Parts(bool hours, bool minutes, bool seconds, bool millis = false, bool hoursIfNotZero = false)
{
    TimeFormatting f;
    f.FormatHours = hours;
    f.FormatMinutes = minutes;
    f.FormatSeconds = seconds;
    f.FormatMilliSeconds = millis;
    f.FormatHoursOnlyIfNotZero = hoursIfNotZero;
    return f;
}
std::string Text(float value, const TimeFormatting& f)
{
    // The same formatting goes to both calls, because the split itself depends on which parts are
    // switched on.
    return TimeTimer::GetFormatedTime(TimeTimer::GetTimeData(value, f), f);
}
} // namespace

TEST(TimeTimer, SplitsAndWritesSecondsRoundingUpFirst)
{
    const auto hms = Parts(true, true, true);
    const auto d = TimeTimer::GetTimeData(3725, hms);
    EXPECT_EQ(std::vector<float>({d.Hours, d.Minutes, d.Seconds}), std::vector<float>({1, 2, 5}));
    // A part that is switched off passes its share down: without hours, 3725 is 62 minutes and 5
    // seconds, and with seconds alone it stays 3725.
    const auto ms = TimeTimer::GetTimeData(3725, Parts(false, true, true));
    EXPECT_EQ(std::vector<float>({ms.Minutes, ms.Seconds}), std::vector<float>({62, 5}));
    EXPECT_EQ(TimeTimer::GetTimeData(3725, Parts(false, false, true)).Seconds, 3725);
    // Seconds are rounded up to 1, while the milliseconds come from the unrounded value and stay
    // 250.
    const auto quarter = TimeTimer::GetTimeData(0.25F, Parts(false, false, true));
    EXPECT_EQ(quarter.Seconds, 1);
    EXPECT_EQ(quarter.MilliSeconds, 250);

    // Rounding comes before splitting, so 59.5 becomes 60 and carries into 01:00 instead of
    // showing 00:60. In the same way 3599.5 becomes 3600, which makes the optional hours appear;
    // 125 has no full hour and is written without them.
    const struct
    {
        float value;
        TimeFormatting formatting;
        const char* text;
    } cases[] = {
        {75, Parts(false, true, true), "01:15"},
        {59.5F, Parts(false, true, true), "01:00"},
        {0.2F, Parts(false, true, true), "00:01"},
        {0, Parts(false, true, true), "00:00"},
        {125, Parts(true, true, true, false, true), "02:05"},
        {3600, Parts(true, true, true, false, true), "01:00:00"},
        {3599.5F, Parts(true, true, true, false, true), "01:00:00"},
        {0.25F, Parts(false, false, false, true), "250"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.value, c.formatting), c.text) << c.value;
    EXPECT_THROW(Text(5, TimeFormatting {}), std::logic_error);
}

TEST(TimeTimer, CountsDownInScaledTimeAndEndsOnce)
{
    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope scope(loop);
    TimeTimer timer;
    timer.SetSeconds(2.0F);
    std::vector<float> values;
    int ends = 0;
    Engine::Lifetime owner;
    timer.OnValueChanged.Subscribe(owner, [&](float v) { values.push_back(v); });
    timer.OnTimerEnd.Subscribe(owner, [&] { ++ends; });
    timer.SetTimer(true);
    loop.SetTimeScale(0.0F);
    loop.Advance(1.0);
    EXPECT_FLOAT_EQ(timer.Seconds(), 2.0F) << "a paused game holds the countdown";
    loop.SetTimeScale(1.0F);
    // Four frames take 2.0 down to 0.0, the fifth ends the timer, and the sixth must change
    // nothing, so the end is counted once.
    for (int i = 0; i < 6; ++i)
        loop.Advance(0.5);
    // Every running frame reports, the paused one too; the frame after the one that reached 0 ends it.
    EXPECT_EQ(values, (std::vector<float> {2.0F, 1.5F, 1.0F, 0.5F, 0.0F}));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(loop.PendingCount(), 0u) << "a stopped timer leaves the frame loop idle";
}

TEST(TimeTimer, ResettingARunningElapsedTimerKeepsItRunning)
{
    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope scope(loop);
    TimeTimer timer;
    timer.SetType(TimeTimer::TimeType::Elapsed);
    timer.SetTimer(true);
    loop.Advance(1.5);
    // The reset drops the 1.5 seconds counted so far without stopping the timer, so only the next
    // 0.5 is left to read.
    timer.ResetTimer();
    loop.Advance(0.5);
    EXPECT_FLOAT_EQ(timer.Seconds(), 0.5F);
    EXPECT_TRUE(timer.IsRunning());
}

TEST(UpdatableValue, RegeneratesOneStepPerDelayThenWaits)
{
    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope scope(loop);
    UpdatableValueConfigSO config;
    config.Min = 0;
    config.Max = 10;
    config.Regeneration = 1;
    config.RegenerationDelay = 0.5F;
    config.StartValue = 7;
    Addons::UpdatableValue value;
    value.SetConfig(&config);
    value.Start();
    // The signals are connected after Start, so both lists hold only what happens from the change
    // of mode onwards.
    std::vector<std::pair<float, float>> changes;
    std::vector<UpdatableValueConfigSO::ValueType> modes;
    QObject::connect(
        &value, &Addons::UpdatableValue::valueChanged, [&](float v, float c) { changes.emplace_back(v, c); });
    QObject::connect(
        &value, &Addons::UpdatableValue::valueTypeChanged, [&](auto mode) { modes.push_back(mode); });
    value.SetCurrentValueType(UpdatableValueConfigSO::ValueType::Regeneration);
    // Forty frames of 0.1 make 4 seconds, time for about eight delays of 0.5, yet only three steps
    // fit between 7 and the maximum of 10. Reaching it switches the mode to Wait, and nothing
    // stays scheduled.
    for (int i = 0; i < 40; ++i)
        loop.Advance(0.1);
    EXPECT_EQ(changes, (std::vector<std::pair<float, float>> {{8, 1}, {9, 1}, {10, 1}}));
    EXPECT_EQ(modes,
        (std::vector<UpdatableValueConfigSO::ValueType> {
            UpdatableValueConfigSO::ValueType::Regeneration, UpdatableValueConfigSO::ValueType::Wait}));
    EXPECT_EQ(loop.PendingCount(), 0u);
    // The second number reported is the real change: the value already stands at 10, so 15 is cut
    // to 10 and the change is 0.
    value.SetValue(15);
    EXPECT_EQ(changes.back(), (std::pair<float, float> {10, 0})) << "clamped, and reported all the same";
}
