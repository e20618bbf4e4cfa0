/*
 * Advances a seconds counter from frame loop ticks and turns numbers of seconds into text.
 * SetTimer owns the subscription that drives Tick, which moves the counter through SetSeconds and
 * then reports it to both the reactive subject and the QML signal. Formatting is separate from
 * counting: GetTimeData splits a value and GetFormatedTime writes it, and both must get the same
 * formatting.
 */
#include "framework/addons/TimeTimer.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace tamzo::Addons {

TimeTimer::TimeTimer(QObject* parent)
    : Behaviour(parent)
{ }

TimeTimer::~TimeTimer()
{
    // The subscribed callback captures this, so it is dropped before the members go; the flag is
    // cleared directly, without a signal.
    _ticking.Dispose();
    _isRunning = false;
}

void TimeTimer::Start()
{
    SetTimer(_onStart);
}

void TimeTimer::SetType(TimeType type)
{
    if (_type == type)
        return;
    _type = type;
    emit typeChanged();
}

void TimeTimer::SetFormatting(const TimeFormatting& formatting)
{
    if (_formatting == formatting)
        return;
    _formatting = formatting;
    emit formattingChanged();
}

void TimeTimer::SetOnStart(bool onStart)
{
    if (_onStart == onStart)
        return;
    _onStart = onStart;
    emit onStartChanged();
}

void TimeTimer::SetSeconds(float seconds)
{
    if (_seconds == seconds)
        return;
    _seconds = seconds;
    emit secondsChanged();
}

void TimeTimer::SetTimer(bool state)
{
    // The subscription is settled before the flag is compared, and an active one is kept, since a
    // second would count each frame twice.
    if (state && !_ticking.IsActive())
        _ticking = Engine::FrameLoop::Current().OnUpdate([this](double dt) { Tick(dt); });
    if (!state)
        _ticking.Dispose();
    if (_isRunning == state)
        return;
    _isRunning = state;
    emit isRunningChanged();
}

void TimeTimer::ResetTimer()
{
    // A running countdown finds zero on its next tick and ends there.
    SetSeconds(0.0F);
}

void TimeTimer::ReportValue()
{
    OnValueChanged.OnNext(_seconds);
    emit valueChanged(_seconds);
}

void TimeTimer::Tick(double dt)
{
    if (!_isRunning)
        return;
    const auto delta = static_cast<float>(dt);
    if (_type == TimeType::Elapsed) {
        SetSeconds(_seconds + delta);
        ReportValue();
    } else if (_seconds > 0.0F) {
        SetSeconds(_seconds - delta);
        ReportValue();
    } else {
        SetSeconds(0.0F);
        // Stops before announcing the end, so a listener that restarts the timer is not stopped
        // again afterwards.
        SetTimer(false);
        OnTimerEnd.OnNext();
        emit timerEnd();
    }
}

TimeData TimeTimer::GetTimeData(float value, const TimeFormatting& formatting)
{
    // Whole seconds first, rounded up, so that the parts carry: 59.5 is one minute, not 0:60.
    const double whole = std::ceil(static_cast<double>(value));
    const double hours = std::floor(whole / 3600.0);
    // Without hours the minutes keep the whole total: 3700 seconds read 01:01:40 with hours,
    // minutes and seconds on, 61:40 without the hours.
    const double minutes
        = formatting.FormatHours ? std::floor(std::fmod(whole, 3600.0) / 60.0) : std::floor(whole / 60.0);
    const double seconds
        = (formatting.FormatMinutes || formatting.FormatHours) ? std::fmod(whole, 60.0) : whole;
    const double milliSeconds = std::fmod(static_cast<double>(value), 1.0) * 1000.0;
    return {static_cast<float>(hours), static_cast<float>(minutes), static_cast<float>(seconds),
        static_cast<float>(milliSeconds)};
}

std::string TimeTimer::GetFormatedTime(const TimeData& data, const TimeFormatting& formatting)
{
    std::string text;
    const auto append = [&text](float part, int digits) {
        char buffer[32];
        // The width is a minimum: 5 becomes 05, while 125 minutes stay 125.
        std::snprintf(buffer, sizeof buffer, "%0*.0f", digits, static_cast<double>(part));
        text += buffer;
        text += DIVIDER;
    };
    if (formatting.FormatHours && (!formatting.FormatHoursOnlyIfNotZero || data.Hours != 0.0F))
        append(data.Hours, 2);
    if (formatting.FormatMinutes)
        append(data.Minutes, 2);
    if (formatting.FormatSeconds)
        append(data.Seconds, 2);
    if (formatting.FormatMilliSeconds)
        append(data.MilliSeconds, 3);
    if (text.empty())
        throw std::logic_error("TimeFormatting don't have any formatting options!");
    // Each part appended a divider; dropping the last one takes a single character, the length of
    // DIVIDER.
    text.pop_back();
    return text;
}

QString TimeTimer::formattedTime(float value) const
{
    try {
        return QString::fromStdString(GetFormatedTime(GetTimeData(value)));
    } catch (const std::logic_error& error) {
        Engine::Log::Error(std::string(error.what()) + " (" + objectName().toStdString() + ")");
        return {};
    }
}

} // namespace tamzo::Addons
