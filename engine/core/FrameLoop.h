#pragma once

#include "engine/core/Lifetime.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tamzo::Engine {

/// The game's two clocks: scaled time stops with the pause menu, unscaled time never does.
enum class Clock
{
    Scaled,
    Unscaled
};

/// Drives every update, fixed step, timer, tween, task and end-of-frame wait of the process.
///
/// The window feeds it real time and tests feed it simulated time; either way the same calls happen in
/// the same order, so a seed and a list of inputs replay a game exactly.
class FrameLoop
{
public:
    static constexpr double FIXED_STEP = 0.02;

    FrameLoop() = default;
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    /// The loop of this process. Tests install their own with `Scope`.
    static FrameLoop& Current();

    /// Makes `loop` current until the scope ends.
    class Scope
    {
    public:
        explicit Scope(FrameLoop& loop);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FrameLoop* _previous;
    };

    /// Moves both clocks on by `realSeconds` (the scaled one by that times the time scale) and runs
    /// fixed steps, due timers, per-frame updates, next-frame work and end-of-frame waits, in that order.
    void Advance(double realSeconds);

    [[nodiscard]] double Now(Clock clock) const
    {
        return clock == Clock::Scaled ? _scaledTime : _unscaledTime;
    }
    [[nodiscard]] double DeltaTime(Clock clock) const
    {
        return clock == Clock::Scaled ? _scaledDelta : _unscaledDelta;
    }
    [[nodiscard]] std::int64_t FrameCount() const { return _frameCount; }
    [[nodiscard]] float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0F ? 0.0F : scale; }
    /// The frames per second that a real-time driver aims at (the player's setting); 0: its own choice.
    [[nodiscard]] int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps < 0 ? 0 : fps; }

    /// Runs `fn` every frame with that frame's delta on `clock`.
    [[nodiscard]] Subscription OnUpdate(std::function<void(double dt)> fn, Clock clock = Clock::Scaled);
    /// Runs `fn` once per fixed step of scaled time.
    [[nodiscard]] Subscription OnFixedUpdate(std::function<void()> fn);
    /// Runs `fn` once `seconds` have passed on `clock`.
    [[nodiscard]] Subscription After(double seconds, Clock clock, std::function<void()> fn);
    /// Runs `fn` every `period` seconds on `clock`; a long frame fires it as often as the time covers.
    [[nodiscard]] Subscription Every(double period, Clock clock, std::function<void()> fn);
    /// Runs `fn` once in the next frame, before its updates.
    [[nodiscard]] Subscription NextFrame(std::function<void()> fn);
    /// Runs `fn` once at the end of the current frame (or of the next one, outside a frame).
    [[nodiscard]] Subscription EndOfFrame(std::function<void()> fn);

    /// Seconds of real time until the loop next has work, or nothing when only input can wake it.
    /// Zero while anything updates per frame.
    [[nodiscard]] std::optional<double> IdleFor() const;

    /// Whether anything at all is waiting: used by tests to see that owners cleaned up.
    [[nodiscard]] std::size_t PendingCount() const;

private:
    struct Entry
    {
        std::function<void()> fn;
        bool alive = true;
    };
    struct Timer
    {
        std::shared_ptr<Entry> entry;
        double period = 0.0; // 0: once
    };
    struct UpdateEntry
    {
        std::function<void(double)> fn;
        Clock clock;
        bool alive = true;
    };
    using TimerKey = std::pair<double, std::uint64_t>;

    Subscription AddTimer(Clock clock, double due, double period, std::function<void()> fn);
    void RunTimers(Clock clock);
    static void RunOnce(std::vector<std::shared_ptr<Entry>>& list);
    template <typename T> static Subscription Remover(const std::shared_ptr<T>& entry);

    double _scaledTime = 0.0;
    double _unscaledTime = 0.0;
    double _scaledDelta = 0.0;
    double _unscaledDelta = 0.0;
    double _fixedAccumulator = 0.0;
    float _timeScale = 1.0F;
    int _targetFrameRate = 0;
    std::int64_t _frameCount = 0;
    std::uint64_t _sequence = 0;
    bool _inFrame = false;

    std::map<TimerKey, Timer> _timers[2];
    std::vector<std::shared_ptr<UpdateEntry>> _updates;
    std::vector<std::shared_ptr<Entry>> _fixed;
    std::vector<std::shared_ptr<Entry>> _nextFrame;
    std::vector<std::shared_ptr<Entry>> _endOfFrame;
    std::vector<std::shared_ptr<Entry>> _endOfNextFrame;
};

} // namespace tamzo::Engine
