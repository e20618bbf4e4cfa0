#pragma once

#include "engine/core/Lifetime.h"

#include <functional>
#include <memory>
#include <utility>

namespace tamzo::Engine {

/// A callback that a service stores for later (a dialog's answer, the end of a caption) and that belongs
/// to whoever handed it over: once that owner's lifetime has ended, the callback is gone and calling it
/// does nothing. Services outlive scenes; this is how they never call into a dead one.
///
/// `Callback<bool>(this, [this](bool yes) { ... })` from a component, or with any `Lifetime`.
template <typename... Args> class Callback
{
public:
    Callback() = default;
    template <typename Owner, typename Fn>
    Callback(Owner&& owner, Fn&& fn)
        : _token(LifetimeOf(owner).Token())
        , _fn(std::forward<Fn>(fn))
    { }

    /// Whether there is a callback and its owner still lives.
    explicit operator bool() const { return _fn && !_token.expired(); }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        // A copy: the callback may replace or clear the one stored where it was called from.
        auto fn = _fn;
        fn(std::forward<Args>(args)...);
    }

    void Reset()
    {
        _fn = nullptr;
        _token.reset();
    }

private:
    std::weak_ptr<void> _token;
    std::function<void(Args...)> _fn;
};

} // namespace tamzo::Engine
