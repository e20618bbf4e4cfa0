#pragma once

#include <functional>
#include <queue>
#include <stdexcept>
#include <utility>

namespace tamzo::Addons {

/// Hands items one at a time to a handler that says when it is done (an animation, typically); items
/// that arrive meanwhile wait their turn. Main thread only.
template <typename T> class QueueProcessor
{
public:
    /// Throws std::invalid_argument naming "onItemDequeued" when no handler is given.
    explicit QueueProcessor(
        std::function<void(T)> onItemDequeued, std::function<void()> onQueueEmpty = nullptr)
        : _onItemDequeued(std::move(onItemDequeued))
        , _onQueueEmpty(std::move(onQueueEmpty))
    {
        if (!_onItemDequeued)
            throw std::invalid_argument("onItemDequeued");
    }

    std::queue<T> Queue;

    /// Queues `item`; an idle processor hands it over at once.
    void Play(T item)
    {
        Queue.push(std::move(item));
        if (_animationGoing)
            return;
        _animationGoing = true;
        Continue();
    }

    /// Called by the handler when its item is done: hands over the next one, or goes idle and tells
    /// `onQueueEmpty`. May be called from inside the handler.
    void Continue()
    {
        if (Queue.empty()) {
            _animationGoing = false;
            if (_onQueueEmpty)
                _onQueueEmpty();
            return;
        }
        T item = std::move(Queue.front());
        Queue.pop();
        _onItemDequeued(std::move(item));
    }

    [[nodiscard]] bool IsBusy() const { return _animationGoing; }

private:
    std::function<void(T)> _onItemDequeued;
    std::function<void()> _onQueueEmpty;
    bool _animationGoing = false;
};

} // namespace tamzo::Addons
