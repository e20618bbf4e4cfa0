#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/Lifetime.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tamzo::Engine {

/// An eager coroutine that resumes on the frame loop.
///
/// It runs inside its call until it first waits, so a task that never waits has finished when the call
/// returns. Destroying the `Task` ends the coroutine wherever it waits, together with anything it awaits,
/// and cancels the wait; nothing of it runs afterwards.
template <typename T = void> class [[nodiscard]] Task;

namespace detail {
struct TaskPromiseBase
{
    std::coroutine_handle<> continuation;
    std::function<void()> onDone;
    std::exception_ptr error;
    bool done = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept
    {
        struct Final
        {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<> self) noexcept
            {
                (void)self;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept { }
            std::coroutine_handle<> next;
        };
        done = true;
        if (onDone)
            std::exchange(onDone, nullptr)();
        return Final {std::exchange(continuation, nullptr)};
    }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};
// What a finished coroutine hands back: a value, or nothing for `Task<void>`.
template <typename T> struct TaskResult
{
    std::optional<T> value;
    void return_value(T v) { value = std::move(v); }
    T Take() { return std::move(*value); }
};
template <> struct TaskResult<void>
{
    void return_void() { }
    void Take() { }
};
} // namespace detail

template <typename T> class [[nodiscard]] Task
{
public:
    struct promise_type : detail::TaskPromiseBase, detail::TaskResult<T>
    {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task() = default;
    Task(Task&& other) noexcept
        : _handle(std::exchange(other._handle, nullptr))
    { }
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    ~Task() { Reset(); }

    [[nodiscard]] bool Valid() const { return static_cast<bool>(_handle); }
    [[nodiscard]] bool IsDone() const { return _handle && _handle.promise().done; }
    /// The result of a finished task; rethrows what the task threw.
    T Result()
    {
        auto& promise = _handle.promise();
        if (promise.error)
            std::rethrow_exception(promise.error);
        return promise.Take();
    }

    bool await_ready() const noexcept { return IsDone(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept
    {
        _handle.promise().continuation = awaiting;
    }
    T await_resume() { return Result(); }

    void OnDone(std::function<void()> fn)
    {
        if (IsDone())
            fn();
        else
            _handle.promise().onDone = std::move(fn);
    }

private:
    explicit Task(std::coroutine_handle<promise_type> handle)
        : _handle(handle)
    { }
    void Reset()
    {
        if (_handle)
            std::exchange(_handle, nullptr).destroy();
    }
    std::coroutine_handle<promise_type> _handle;
};

/// Waits on the frame loop; destroying the waiting coroutine cancels the wait.
class FrameAwaiter
{
public:
    using Scheduler = std::function<Subscription(std::function<void()>)>;
    explicit FrameAwaiter(Scheduler scheduler, bool ready = false)
        : _scheduler(std::move(scheduler))
        , _ready(ready)
    { }
    bool await_ready() const noexcept { return _ready; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        _wait = _scheduler([handle] { handle.resume(); });
    }
    void await_resume() noexcept { }

private:
    Scheduler _scheduler;
    Subscription _wait;
    bool _ready;
};

/// `co_await Delay(2.5)`: waits that many seconds of scaled (or unscaled) time. Zero or less does not wait.
inline FrameAwaiter Delay(double seconds, Clock clock = Clock::Scaled)
{
    return FrameAwaiter(
        [seconds, clock](std::function<void()> resume) {
            return FrameLoop::Current().After(seconds, clock, std::move(resume));
        },
        seconds <= 0.0);
}

/// `co_await NextFrame()`.
inline FrameAwaiter NextFrame()
{
    return FrameAwaiter(
        [](std::function<void()> resume) { return FrameLoop::Current().NextFrame(std::move(resume)); });
}

/// `co_await EndOfFrame()`.
inline FrameAwaiter EndOfFrame()
{
    return FrameAwaiter(
        [](std::function<void()> resume) { return FrameLoop::Current().EndOfFrame(std::move(resume)); });
}

/// `co_await WaitUntil(predicate)`: checks once per frame.
inline FrameAwaiter WaitUntil(std::function<bool()> predicate, Clock clock = Clock::Scaled)
{
    const bool ready = predicate();
    return FrameAwaiter(
        [predicate = std::move(predicate), clock](std::function<void()> resume) {
            auto subscription = std::make_shared<Subscription>();
            *subscription = FrameLoop::Current().OnUpdate(
                [predicate, resume, weak = std::weak_ptr<Subscription>(subscription)](double) {
                    if (!predicate())
                        return;
                    if (auto self = weak.lock())
                        self->Dispose();
                    resume();
                },
                clock);
            return Subscription([subscription] { subscription->Dispose(); });
        },
        ready);
}

/// Completes when `Complete` is called; for tasks that wait on a callback (a dialog's answer).
/// A coroutine destroyed while it waits is forgotten, so completing later resumes nothing.
class Completion
{
    struct State
    {
        bool done = false;
        std::coroutine_handle<> waiting;
    };

public:
    void Complete()
    {
        _state->done = true;
        if (auto handle = std::exchange(_state->waiting, nullptr))
            handle.resume();
    }
    [[nodiscard]] bool IsDone() const { return _state->done; }

    class Awaiter
    {
    public:
        explicit Awaiter(std::shared_ptr<State> state)
            : _state(std::move(state))
        { }
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter()
        {
            if (_suspended && _state->waiting == _suspended)
                _state->waiting = nullptr;
        }
        bool await_ready() const noexcept { return _state->done; }
        void await_suspend(std::coroutine_handle<> handle) noexcept
        {
            _suspended = handle;
            _state->waiting = handle;
        }
        void await_resume() noexcept { }

    private:
        std::shared_ptr<State> _state;
        std::coroutine_handle<> _suspended;
    };
    Awaiter operator co_await() const { return Awaiter(_state); }

private:
    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// Runs `task` on for as long as `owner` lives; it is destroyed with the owner if still waiting.
template <typename Owner> void Spawn(Owner&& owner, Task<void> task)
{
    if (task.IsDone()) {
        task.Result();
        return;
    }
    auto holder = std::make_shared<Task<void>>(std::move(task));
    auto running = std::make_shared<char>(0);
    holder->OnDone([running]() mutable { running.reset(); });
    LifetimeOf(owner).Add(Subscription(
        [holder] {
            if (!holder->IsDone())
                *holder = Task<void> {};
        },
        running));
}

} // namespace tamzo::Engine
