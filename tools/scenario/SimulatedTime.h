#pragma once

#include <QAnimationDriver>

namespace tamzo::Scenario {

/// The clock of a scenario: Qt Quick's animations, scrolling lists among them, and the game's frame loop
/// move only when the driver steps it, by whole frames of simulated time.
class SimulatedTime : public QAnimationDriver
{
public:
    static constexpr double FRAME = 1.0 / 60.0;

    SimulatedTime();
    ~SimulatedTime() override;

    /// One frame: Qt's animations and the frame loop both move on by `FRAME` seconds.
    void Step();
    [[nodiscard]] double Now() const { return _seconds; }
    /// Milliseconds since the start: the time stamp of the pointer events the driver sends.
    [[nodiscard]] qint64 elapsed() const override;

private:
    double _seconds = 0.0;
};

} // namespace tamzo::Scenario
