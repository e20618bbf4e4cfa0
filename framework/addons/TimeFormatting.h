/*
 * Carries two plain values between a timer and its text: the switches that say which parts to
 * write, and a number already split according to them, so splitting and writing need the same
 * formatting.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Addons {

/// Which parts of a number of seconds a timer writes.
struct TimeFormatting
{
    Q_GADGET
    QML_VALUE_TYPE(timeFormatting)
    Q_PROPERTY(bool formatHoursOnlyIfNotZero MEMBER FormatHoursOnlyIfNotZero)
    Q_PROPERTY(bool formatHours MEMBER FormatHours)
    Q_PROPERTY(bool formatMinutes MEMBER FormatMinutes)
    Q_PROPERTY(bool formatSeconds MEMBER FormatSeconds)
    Q_PROPERTY(bool formatMilliSeconds MEMBER FormatMilliSeconds)

public:
    bool FormatHoursOnlyIfNotZero = false;
    bool FormatHours = false;
    bool FormatMinutes = false;
    bool FormatSeconds = false;
    bool FormatMilliSeconds = false;

    friend bool operator==(const TimeFormatting&, const TimeFormatting&) = default;
};

/// A number of seconds split into its parts.
struct TimeData
{
    TimeData(float hours, float minutes, float seconds, float milliSeconds)
        : Hours(hours)
        , Minutes(minutes)
        , Seconds(seconds)
        , MilliSeconds(milliSeconds)
    { }

    float Hours;
    // Holds all whole minutes when hours are not formatted: 3700 seconds give 61 here, but 1 with
    // hours on.
    float Minutes;
    float Seconds;
    float MilliSeconds;
};

} // namespace tamzo::Addons
