/*
 * Holds callbacks until the first result arrives, then hands that result to each queued one.
 */
#include "framework/addons/ActionOnInitialized.h"

#include "engine/core/Log.h"

#include <string>

namespace tamzo::Addons {

void ActionOnInitialized::AddAction(Callback action)
{
    if (!_wasInitialized) {
        _actions.push(std::move(action));
        return;
    }
    if (action)
        action(_isInitialized);
}

void ActionOnInitialized::SetResult(bool result, std::string_view name)
{
    if (!name.empty())
        Engine::Log::Info(std::string(name) + " Initialized: " + (result ? "True" : "False"));
    // Set before the loop, so a waiter added by a running waiter is called at once instead of
    // joining the queue.
    _wasInitialized = true;
    _isInitialized = result;
    while (!_actions.empty()) {
        auto action = std::move(_actions.front());
        _actions.pop();
        if (action)
            action(result);
    }
}

} // namespace tamzo::Addons
