/*
 * Runs callbacks against a scaled and an unscaled clock, both moved only by Advance. The
 * registering methods put a shared entry into a list or timer map and return a Subscription that
 * merely marks the entry dead. Advance moves the clocks first, then works through the lists in a
 * fixed order, skips dead entries and sweeps them out once no list is being walked. Because
 * callbacks may register or end work while they run, lists are copied or moved before iteration
 * and a running function is held outside its entry.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>

namespace tamzo::Engine {

namespace {
FrameLoop* currentLoop = nullptr;
}

FrameLoop& FrameLoop::Current()
{
    // The process loop is built only when no loop is installed at the first call. A Scope opened
    // before that restores null when it ends, and the next call then builds the process loop.
    if (currentLoop == nullptr) {
        static FrameLoop processLoop;
        currentLoop = &processLoop;
    }
    return *currentLoop;
}

FrameLoop::Scope::Scope(FrameLoop& loop)
    : _previous(currentLoop)
{
    currentLoop = &loop;
}

FrameLoop::Scope::~Scope()
{
    currentLoop = _previous;
}

template <typename T> Subscription FrameLoop::Remover(const std::shared_ptr<T>& entry)
{
    // Entries are only flagged here and swept by the loop, so removing during a frame is always safe.
    return Subscription(
        [weak = std::weak_ptr<T>(entry)] {
            // The handle holds the entry weakly, so disposing it after the entry or the whole loop
            // is gone does nothing.
            if (auto e = weak.lock()) {
                e->alive = false;
                // Releases the callback's captures at once, although the entry itself stays listed
                // until the sweep.
                e->fn = nullptr;
            }
        },
        entry);
}

Subscription FrameLoop::OnUpdate(std::function<void(double)> fn, Clock clock)
{
    auto entry = std::make_shared<UpdateEntry>(UpdateEntry {std::move(fn), clock, true});
    _updates.push_back(entry);
    return Remover(entry);
}

Subscription FrameLoop::OnFixedUpdate(std::function<void()> fn)
{
    auto entry = std::make_shared<Entry>(Entry {std::move(fn), true});
    _fixed.push_back(entry);
    return Remover(entry);
}

Subscription FrameLoop::AddTimer(Clock clock, double due, double period, std::function<void()> fn)
{
    auto entry = std::make_shared<Entry>(Entry {std::move(fn), true});
    // The sequence number breaks ties: timers due at the same time fire in the order they were
    // added, and no two keys are equal.
    _timers[static_cast<int>(clock)].emplace(TimerKey {due, _sequence++}, Timer {entry, period});
    return Remover(entry);
}

Subscription FrameLoop::After(double seconds, Clock clock, std::function<void()> fn)
{
    // A negative delay counts as zero. A zero delay set from a timer callback on the same clock
    // fires within the same RunTimers pass, since its due time is already reached.
    return AddTimer(clock, Now(clock) + std::max(0.0, seconds), 0.0, std::move(fn));
}

Subscription FrameLoop::Every(double period, Clock clock, std::function<void()> fn)
{
    // RunTimers reads a period of zero or less as a one-shot timer, so a repeating one needs a
    // small positive floor.
    period = std::max(period, 1e-6);
    return AddTimer(clock, Now(clock) + period, period, std::move(fn));
}

Subscription FrameLoop::NextFrame(std::function<void()> fn)
{
    auto entry = std::make_shared<Entry>(Entry {std::move(fn), true});
    _nextFrame.push_back(entry);
    return Remover(entry);
}

Subscription FrameLoop::EndOfFrame(std::function<void()> fn)
{
    auto entry = std::make_shared<Entry>(Entry {std::move(fn), true});
    (_inFrame ? _endOfFrame : _endOfNextFrame).push_back(entry);
    return Remover(entry);
}

void FrameLoop::RunOnce(std::vector<std::shared_ptr<Entry>>& list)
{
    // Taking the batch out leaves the list free for new work. A NextFrame call made by a running
    // callback therefore waits for the next frame instead of joining this batch.
    auto batch = std::move(list);
    list.clear();
    for (auto& entry : batch) {
        if (!entry->alive)
            continue;
        // Marked dead and released before the call, so that inside the callback its own
        // subscription is already inactive and PendingCount no longer counts it.
        entry->alive = false;
        auto fn = std::move(entry->fn);
        entry.reset();
        fn();
    }
}

void FrameLoop::RunTimers(Clock clock)
{
    auto& timers = _timers[static_cast<int>(clock)];
    const double now = Now(clock);
    while (!timers.empty()) {
        auto it = timers.begin();
        if (it->first.first > now)
            break;
        // Key and timer are copied here because the erase destroys the map's own pair.
        auto [key, timer] = *it;
        timers.erase(it);
        if (!timer.entry->alive)
            continue;
        if (timer.period > 0.0) {
            // Put back before the call, with the next due time reckoned from the last due time
            // rather than from now, so late frames cause no drift. With period 0.5, due 1.0 and
            // now 2.1, it fires for 1.0, 1.5 and 2.0 and stays queued for 2.5.
            timers.emplace(TimerKey {key.first + timer.period, _sequence++}, timer);
            auto fn = timer.entry->fn; // copy: the callback may dispose its own timer
            fn();
        } else {
            timer.entry->alive = false;
            auto fn = std::move(timer.entry->fn);
            fn();
        }
    }
}

void FrameLoop::Advance(double realSeconds)
{
    realSeconds = std::max(0.0, realSeconds);
    ++_frameCount;
    _inFrame = true;
    _unscaledDelta = realSeconds;
    _scaledDelta = realSeconds * static_cast<double>(_timeScale);
    // Both clocks reach their new time before any callback runs, so Now gives the same value
    // throughout the frame.
    _unscaledTime += _unscaledDelta;
    _scaledTime += _scaledDelta;

    _endOfFrame.insert(_endOfFrame.end(), _endOfNextFrame.begin(), _endOfNextFrame.end());
    _endOfNextFrame.clear();

    _fixedAccumulator += _scaledDelta;
    // Leftover time carries over: from an empty accumulator, 0.05 scaled seconds run two steps and
    // leave 0.01. The tolerance keeps a rounding error from delaying a step by a whole frame.
    while (_fixedAccumulator >= FIXED_STEP - 1e-9) {
        _fixedAccumulator -= FIXED_STEP;
        // A copy, since a callback may add to _fixed and invalidate the iteration. An entry added
        // now starts with the next step, which may still fall in this frame.
        const auto fixed = _fixed;
        for (const auto& entry : fixed) {
            if (!entry->alive)
                continue;
            // Held out of the entry while it runs, so that ending its own subscription cannot destroy it.
            auto fn = std::move(entry->fn);
            fn();
            if (entry->alive)
                entry->fn = std::move(fn);
        }
    }

    RunTimers(Clock::Unscaled);
    RunTimers(Clock::Scaled);

    RunOnce(_nextFrame);

    // Entries added by an update are not in this copy and first run in the next frame.
    const auto updates = _updates;
    for (const auto& entry : updates) {
        if (!entry->alive)
            continue;
        // Held out of the entry while it runs: a callback that ends its own subscription must not
        // destroy itself mid-call.
        auto fn = std::move(entry->fn);
        fn(DeltaTime(entry->clock));
        if (entry->alive)
            entry->fn = std::move(fn);
    }

    // Callbacks that ask for EndOfFrame here are still inside the frame, so they land in this list
    // and the loop goes round again until none are left.
    while (!_endOfFrame.empty())
        RunOnce(_endOfFrame);
    _inFrame = false;

    std::erase_if(_updates, [](const auto& e) { return !e->alive; });
    std::erase_if(_fixed, [](const auto& e) { return !e->alive; });
    for (auto& timers : _timers)
        std::erase_if(timers, [](const auto& item) { return !item.second.entry->alive; });
}

std::optional<double> FrameLoop::IdleFor() const
{
    const auto anyAlive = [](const auto& list) {
        return std::any_of(list.begin(), list.end(), [](const auto& e) { return e->alive; });
    };
    if (anyAlive(_updates) || anyAlive(_nextFrame) || anyAlive(_endOfNextFrame) || anyAlive(_endOfFrame))
        return 0.0;
    // Fixed steps need scaled time to move, so at time scale 0 they give no reason to wake.
    // Per-frame updates still do, because they run even with a zero delta.
    if (_timeScale > 0.0F && anyAlive(_fixed))
        return 0.0;
    std::optional<double> soonest;
    // The map is sorted by due time, so the first live timer is the soonest on its clock. Its wait
    // is turned into real time: 3 scaled seconds at time scale 0.5 are 6 real ones. A stopped
    // clock contributes nothing.
    const auto consider = [&](Clock clock, double scale) {
        for (const auto& [key, timer] : _timers[static_cast<int>(clock)]) {
            if (!timer.entry->alive)
                continue;
            if (scale <= 0.0)
                return;
            const double wait = std::max(0.0, (key.first - Now(clock)) / scale);
            soonest = soonest ? std::min(*soonest, wait) : wait;
            return;
        }
    };
    consider(Clock::Unscaled, 1.0);
    consider(Clock::Scaled, static_cast<double>(_timeScale));
    return soonest;
}

std::size_t FrameLoop::PendingCount() const
{
    // Counts live entries rather than list sizes, because ended ones stay listed until the next
    // sweep.
    const auto count = [](const auto& list) {
        return static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(), [](const auto& e) { return e->alive; }));
    };
    std::size_t total
        = count(_updates) + count(_fixed) + count(_nextFrame) + count(_endOfFrame) + count(_endOfNextFrame);
    for (const auto& timers : _timers)
        total += static_cast<std::size_t>(std::count_if(
            timers.begin(), timers.end(), [](const auto& item) { return item.second.entry->alive; }));
    return total;
}

} // namespace tamzo::Engine
