#pragma once

#include <functional>
#include <queue>
#include <string_view>

namespace tamzo::Addons {

/// The one-shot latch through which the game waits for a service to come up.
///
/// Waiters added before the first result queue up and run, in arrival order, inside that `SetResult`;
/// waiters added afterwards run at once with the current result. Later results overwrite the flag (a
/// sign-out, a sign-in) but never run a waiter again. Main thread only.
class ActionOnInitialized
{
public:
    using Callback = std::function<void(bool)>;

    ActionOnInitialized() = default;

    void AddAction(Callback action);
    /// Logs "{name} Initialized: True|False" (nothing for an empty name), stores the result and runs the
    /// queued waiters with it.
    void SetResult(bool result, std::string_view name);

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] bool WasInitialized() const { return _wasInitialized; }

private:
    bool _wasInitialized = false;
    bool _isInitialized = false;
    std::queue<Callback> _actions;
};

} // namespace tamzo::Addons
