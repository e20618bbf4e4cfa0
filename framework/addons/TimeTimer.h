#pragma once

#include "engine/core/Reactive.h"
#include "engine/scene/Behaviour.h"
#include "framework/addons/TimeFormatting.h"

#include <QString>

#include <string>

namespace tamzo::Addons {

/// Counts seconds of scaled time down to zero or up from zero, reports every frame's value, and splits
/// and writes a number of seconds as hours, minutes, seconds and milliseconds.
///
/// Seconds are rounded up before they are split, so a countdown shows 1 until it reaches 0 and 59.5
/// reads 01:00, never 00:60.
class TimeTimer : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Addons::TimeTimer::TimeType type READ Type WRITE SetType NOTIFY typeChanged)
    Q_PROPERTY(
        tamzo::Addons::TimeFormatting formatting READ Formatting WRITE SetFormatting NOTIFY formattingChanged)
    Q_PROPERTY(bool onStart READ OnStart WRITE SetOnStart NOTIFY onStartChanged)
    Q_PROPERTY(float seconds READ Seconds WRITE SetSeconds NOTIFY secondsChanged)
    Q_PROPERTY(bool isRunning READ IsRunning WRITE SetTimer NOTIFY isRunningChanged)

public:
    enum class TimeType
    {
        Remaining = 0,
        Elapsed = 1
    };
    Q_ENUM(TimeType)

    static constexpr const char* DIVIDER = ":";

    explicit TimeTimer(QObject* parent = nullptr);
    ~TimeTimer() override;

    /// Every frame's value while running.
    Engine::Subject<float> OnValueChanged;
    /// Once when a countdown reaches 0.
    Engine::Subject<> OnTimerEnd;

    [[nodiscard]] TimeType Type() const { return _type; }
    void SetType(TimeType type);
    [[nodiscard]] const TimeFormatting& Formatting() const { return _formatting; }
    void SetFormatting(const TimeFormatting& formatting);
    [[nodiscard]] bool OnStart() const { return _onStart; }
    void SetOnStart(bool onStart);
    [[nodiscard]] float Seconds() const { return _seconds; }
    void SetSeconds(float seconds);
    [[nodiscard]] bool IsRunning() const { return _isRunning; }

    Q_INVOKABLE void SetTimer(bool state);
    /// Back to 0; a running timer keeps running.
    Q_INVOKABLE void ResetTimer();

    [[nodiscard]] TimeData GetTimeData(float value) const { return GetTimeData(value, _formatting); }
    static TimeData GetTimeData(float value, const TimeFormatting& formatting);
    [[nodiscard]] std::string GetFormatedTime(const TimeData& data) const
    {
        return GetFormatedTime(data, _formatting);
    }
    /// Throws std::logic_error when `formatting` enables no part.
    static std::string GetFormatedTime(const TimeData& data, const TimeFormatting& formatting);
    /// `value` written with this timer's formatting, for labels; "" (and an error line) without parts.
    Q_INVOKABLE QString formattedTime(float value) const;

    void Start() override;

signals:
    void typeChanged();
    void formattingChanged();
    void onStartChanged();
    void secondsChanged();
    void isRunningChanged();
    /// The scene's form of `OnValueChanged`.
    void valueChanged(float value);
    /// The scene's form of `OnTimerEnd`.
    void timerEnd();

private:
    void Tick(double dt);
    void ReportValue();

    TimeType _type = TimeType::Remaining;
    TimeFormatting _formatting;
    bool _onStart = false;
    float _seconds = 0.0F;
    bool _isRunning = false;
    Engine::Subscription _ticking;
};

} // namespace tamzo::Addons
