#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tamzo::Engine {

/// A handle that undoes something when disposed or destroyed: a subscription, a timer, a running task.
/// Move-only; disposing twice is harmless.
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose)
        : _dispose(std::move(dispose))
    { }
    /// A subscription that also ends by itself once `watch` expires.
    Subscription(std::function<void()> dispose, std::weak_ptr<void> watch)
        : _dispose(std::move(dispose))
        , _watch(std::move(watch))
        , _watched(true)
    { }
    Subscription(Subscription&& other) noexcept
        : _dispose(std::exchange(other._dispose, nullptr))
        , _watch(std::move(other._watch))
        , _watched(std::exchange(other._watched, false))
    { }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Dispose();
            _dispose = std::exchange(other._dispose, nullptr);
            _watch = std::move(other._watch);
            _watched = std::exchange(other._watched, false);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose()
    {
        if (auto dispose = std::exchange(_dispose, nullptr))
            dispose();
    }
    /// False once disposed, or once the thing it watches has ended by itself (a finished task).
    [[nodiscard]] bool IsActive() const { return _dispose && !(_watched && _watch.expired()); }

private:
    std::function<void()> _dispose;
    std::weak_ptr<void> _watch;
    bool _watched = false;
};

/// What owns subscriptions, timers, tweens, tasks and stored callbacks. Everything added dies with it.
///
/// Stored callbacks that outlive a call (a dialog's answer, an advert's reward) capture a `Token()`
/// and check it before running, so a callback whose owner is gone is never called.
class Lifetime
{
public:
    Lifetime()
        : _alive(std::make_shared<char>(0))
    { }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { Clear(); }

    void Add(Subscription subscription)
    {
        // Finished tasks and disposed handles are dropped now and then, so a long game does not grow.
        if (_subscriptions.size() >= _compactAt) {
            std::erase_if(_subscriptions, [](const Subscription& s) { return !s.IsActive(); });
            _compactAt = std::max<std::size_t>(16, _subscriptions.size() * 2);
        }
        _subscriptions.push_back(std::move(subscription));
    }
    [[nodiscard]] std::size_t Size() const { return _subscriptions.size(); }

    /// Disposes everything added so far and invalidates earlier tokens; the lifetime stays usable.
    void Clear()
    {
        _alive = std::make_shared<char>(0);
        // Disposing may add to the list (a finishing task releasing its children), so drain it.
        while (!_subscriptions.empty()) {
            auto batch = std::move(_subscriptions);
            _subscriptions.clear();
            for (auto it = batch.rbegin(); it != batch.rend(); ++it)
                it->Dispose();
        }
    }

    [[nodiscard]] std::weak_ptr<void> Token() const { return _alive; }

    /// Wraps `fn` so that it does nothing once this lifetime has ended or been cleared.
    template <typename... Args>
    [[nodiscard]] std::function<void(Args...)> Guard(std::function<void(Args...)> fn) const
    {
        return [token = Token(), fn = std::move(fn)](Args... args) {
            if (!token.expired() && fn)
                fn(std::forward<Args>(args)...);
        };
    }

private:
    std::shared_ptr<char> _alive;
    std::vector<Subscription> _subscriptions;
    std::size_t _compactAt = 16;
};

/// Anything that owns a `Lifetime` can be passed where an owner is expected.
template <typename T>
concept LifetimeOwner = requires(T& owner)
{
    {
        owner.GetLifetime()
        } -> std::same_as<Lifetime&>;
};

inline Lifetime& LifetimeOf(Lifetime& lifetime)
{
    return lifetime;
}
template <LifetimeOwner T> Lifetime& LifetimeOf(T& owner)
{
    return owner.GetLifetime();
}
template <LifetimeOwner T> Lifetime& LifetimeOf(T* owner)
{
    return owner->GetLifetime();
}

} // namespace tamzo::Engine
