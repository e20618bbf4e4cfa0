#pragma once

#include "engine/core/Lifetime.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace tamzo::Engine {

/// The listener list behind every observable.
///
/// Listeners run synchronously in subscription order. While it notifies, a listener may subscribe
/// (the newcomer hears the next notification, not this one), unsubscribe itself or any other (a removed
/// listener that has not run yet is skipped), notify again, or destroy the object that owns the signal.
template <typename... Args> class Signal
{
public:
    using Callback = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    [[nodiscard]] Subscription Connect(Callback callback)
    {
        auto slot = std::make_shared<Slot>(Slot {std::move(callback), true});
        _state->listeners.push_back(slot);
        return Subscription([weak = std::weak_ptr<State>(_state), slot] {
            slot->alive = false;
            if (auto state = weak.lock())
                state->Compact();
        });
    }

    void Emit(const Args&... args) const
    {
        // Holding the state keeps the list valid even if a listener destroys the signal's owner.
        const auto state = _state;
        const auto snapshot = state->listeners;
        ++state->notifying;
        for (const auto& slot : snapshot) {
            if (slot->alive)
                slot->callback(args...);
        }
        --state->notifying;
        state->Compact();
    }

    [[nodiscard]] std::size_t ListenerCount() const
    {
        std::size_t count = 0;
        for (const auto& slot : _state->listeners)
            count += slot->alive ? 1 : 0;
        return count;
    }

private:
    struct Slot
    {
        Callback callback;
        bool alive;
    };
    struct State
    {
        std::vector<std::shared_ptr<Slot>> listeners; // not "slots": Qt defines that word
        int notifying = 0;
        void Compact()
        {
            if (notifying == 0)
                std::erase_if(listeners, [](const auto& slot) { return !slot->alive; });
        }
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

namespace detail {
/// Turns a callable, or a member function of the owner, into a listener taking `Args`.
/// A listener may also ignore the values and take nothing.
template <typename Owner, typename Fn, typename... Args> auto MakeListener(Owner* owner, Fn&& fn)
{
    if constexpr (std::is_member_function_pointer_v<std::decay_t<Fn>>) {
        return [owner, fn](const Args&... args) {
            if constexpr (std::is_invocable_v<Fn, Owner*, const Args&...>)
                std::invoke(fn, owner, args...);
            else
                std::invoke(fn, owner);
        };
    } else {
        return [fn = std::forward<Fn>(fn)](const Args&... args) mutable {
            if constexpr (std::is_invocable_v<Fn&, const Args&...>)
                fn(args...);
            else
                fn();
        };
    }
}

template <typename Owner> auto* OwnerPointer(Owner& owner)
{
    if constexpr (std::is_pointer_v<std::remove_reference_t<Owner>>)
        return owner;
    else
        return &owner;
}
} // namespace detail

/// An observable stream of values with no current value.
template <typename... Args> class Subject
{
public:
    void OnNext(const Args&... args) const { _signal.Emit(args...); }

    /// Subscribes for as long as `owner` lives. `fn` is a callable or a member function of the owner.
    template <typename Owner, typename Fn> void Subscribe(Owner&& owner, Fn&& fn) const
    {
        auto* self = detail::OwnerPointer(owner);
        LifetimeOf(*self).Add(
            _signal.Connect(detail::MakeListener<std::remove_pointer_t<decltype(self)>, Fn, Args...>(
                self, std::forward<Fn>(fn))));
    }

    /// Subscribes until the returned subscription is disposed.
    [[nodiscard]] Subscription Connect(std::function<void(const Args&...)> fn) const
    {
        return _signal.Connect(std::move(fn));
    }

    /// Subscribes skipping the first `count` notifications.
    [[nodiscard]] auto Skip(int count) const;

    [[nodiscard]] std::size_t ListenerCount() const { return _signal.ListenerCount(); }

private:
    mutable Signal<Args...> _signal;
};

/// A value that tells its listeners when it changes. A new listener hears the current value at once.
template <typename T> class ReactiveProperty
{
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T value)
        : _value(std::move(value))
    { }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    [[nodiscard]] const T& Value() const { return _value; }
    operator const T&() const { return _value; } // NOLINT(google-explicit-constructor)

    /// Stores `value`; listeners hear it only when it differs from the current one.
    void Set(T value)
    {
        if (_value == value)
            return;
        _value = std::move(value);
        _changed.Emit(_value);
    }
    /// Stores `value` and notifies even when it is unchanged.
    void SetAndForceNotify(T value)
    {
        _value = std::move(value);
        _changed.Emit(_value);
    }
    ReactiveProperty& operator=(T value)
    {
        Set(std::move(value));
        return *this;
    }

    template <typename Owner, typename Fn> void Subscribe(Owner&& owner, Fn&& fn) const
    {
        SubscribeSkipping(std::forward<Owner>(owner), std::forward<Fn>(fn), 0);
    }
    [[nodiscard]] Subscription Connect(std::function<void(const T&)> fn) const
    {
        fn(_value);
        return _changed.Connect(std::move(fn));
    }

    /// The same property, but a subscription skips the first `count` values (the current one first).
    [[nodiscard]] auto Skip(int count) const;

    template <typename Owner, typename Fn> void SubscribeSkipping(Owner&& owner, Fn&& fn, int skip) const
    {
        auto* self = detail::OwnerPointer(owner);
        auto listener
            = detail::MakeListener<std::remove_pointer_t<decltype(self)>, Fn, T>(self, std::forward<Fn>(fn));
        if (skip <= 0)
            listener(_value);
        else
            --skip;
        LifetimeOf(*self).Add(
            _changed.Connect([listener = std::move(listener), skip](const T& value) mutable {
                if (skip > 0) {
                    --skip;
                    return;
                }
                listener(value);
            }));
    }

    [[nodiscard]] std::size_t ListenerCount() const { return _changed.ListenerCount(); }

private:
    T _value {};
    mutable Signal<T> _changed;
};

/// `source.Skip(n).Subscribe(owner, fn)`.
template <typename Source> class SkipView
{
public:
    SkipView(const Source& source, int count)
        : _source(source)
        , _count(count)
    { }
    template <typename Owner, typename Fn> void Subscribe(Owner&& owner, Fn&& fn) const
    {
        _source.SubscribeSkipping(std::forward<Owner>(owner), std::forward<Fn>(fn), _count);
    }

private:
    const Source& _source;
    int _count;
};

template <typename T> auto ReactiveProperty<T>::Skip(int count) const
{
    return SkipView<ReactiveProperty<T>>(*this, count);
}

template <typename... Args> class SubjectSkip
{
public:
    SubjectSkip(const Subject<Args...>& subject, int count)
        : _subject(subject)
        , _count(count)
    { }
    template <typename Owner, typename Fn> void Subscribe(Owner&& owner, Fn&& fn) const
    {
        auto* self = detail::OwnerPointer(owner);
        auto listener = detail::MakeListener<std::remove_pointer_t<decltype(self)>, Fn, Args...>(
            self, std::forward<Fn>(fn));
        LifetimeOf(*self).Add(
            _subject.Connect([listener = std::move(listener), skip = _count](const Args&... args) mutable {
                if (skip > 0) {
                    --skip;
                    return;
                }
                listener(args...);
            }));
    }

private:
    const Subject<Args...>& _subject;
    int _count;
};

template <typename... Args> auto Subject<Args...>::Skip(int count) const
{
    return SubjectSkip<Args...>(*this, count);
}

} // namespace tamzo::Engine
