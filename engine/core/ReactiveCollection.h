/*
 * Wraps a vector so that each change is made first and announced afterwards, which lets listeners
 * see the list as it is after the change. Insertions, removals and clearing send their own event
 * and then CountChanged; replacing and moving leave the size alone and send one event. Listeners
 * run synchronously inside the changing call.
 */
#pragma once

#include "engine/core/Reactive.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tamzo::Engine {

/// An observable list. Events carry the index and the value(s) involved.
template <typename T> class ReactiveCollection
{
public:
    struct AddEvent
    {
        std::size_t Index;
        T Value;
    };
    struct RemoveEvent
    {
        // The position before the removal; a later element, if there was one, has since moved into
        // it.
        std::size_t Index;
        T Value;
    };
    struct ReplaceEvent
    {
        std::size_t Index;
        T OldValue;
        T NewValue;
    };
    struct MoveEvent
    {
        std::size_t OldIndex;
        std::size_t NewIndex;
        T Value;
    };

    ReactiveCollection() = default;
    // The starting items raise no events.
    explicit ReactiveCollection(std::vector<T> items)
        : _items(std::move(items))
    { }
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    [[nodiscard]] std::size_t Count() const { return _items.size(); }
    [[nodiscard]] bool Empty() const { return _items.empty(); }
    [[nodiscard]] const T& operator[](std::size_t index) const { return _items.at(index); }
    [[nodiscard]] const std::vector<T>& Items() const { return _items; }
    // Iterators and references into the list follow vector rules, so a loop must not change the
    // collection, even through a listener.
    [[nodiscard]] auto begin() const { return _items.begin(); }
    [[nodiscard]] auto end() const { return _items.end(); }
    [[nodiscard]] bool Contains(const T& value) const
    {
        return std::find(_items.begin(), _items.end(), value) != _items.end();
    }
    // Searches from the front and answers the first equal element, or -1 when there is none.
    [[nodiscard]] std::ptrdiff_t IndexOf(const T& value) const
    {
        const auto it = std::find(_items.begin(), _items.end(), value);
        return it == _items.end() ? -1 : it - _items.begin();
    }

    void Add(T value) { Insert(_items.size(), std::move(value)); }
    void Insert(std::size_t index, T value)
    {
        // An index past the end appends: with 3 items, 10 becomes 3, and the event carries 3.
        index = std::min(index, _items.size());
        // Inserts a copy, because `value` is moved into the event next.
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), value);
        Added.OnNext(AddEvent {index, std::move(value)});
        // The size is read after the Added listeners ran, so it includes what they changed.
        CountChanged.OnNext(_items.size());
    }
    bool Remove(const T& value)
    {
        const auto index = IndexOf(value);
        if (index < 0)
            return false;
        RemoveAt(static_cast<std::size_t>(index));
        return true;
    }
    // A bad index throws std::out_of_range from at() before anything changes or is announced.
    void RemoveAt(std::size_t index)
    {
        T value = _items.at(index);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
        Removed.OnNext(RemoveEvent {index, std::move(value)});
        CountChanged.OnNext(_items.size());
    }
    // Notifies even when the new value equals the old one.
    void Replace(std::size_t index, T value)
    {
        T old = std::exchange(_items.at(index), value);
        Replaced.OnNext(ReplaceEvent {index, std::move(old), std::move(value)});
    }
    void Move(std::size_t from, std::size_t to)
    {
        T value = _items.at(from);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(from));
        // `to` counts positions after the removal: in A B C D, Move(0, 2) first leaves B C D and
        // then gives B C A D. A larger `to` is cut to the end, and the event reports the cut
        // index.
        to = std::min(to, _items.size());
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(to), value);
        Moved.OnNext(MoveEvent {from, to, std::move(value)});
    }
    // Sends one Reset instead of a Removed for each item, so listeners that track items must
    // handle both. An empty list stays silent.
    void Clear()
    {
        if (_items.empty())
            return;
        _items.clear();
        Reset.OnNext();
        CountChanged.OnNext(0);
    }

    // A new subscriber hears later changes only and must read the present items itself.
    Subject<AddEvent> Added;
    Subject<RemoveEvent> Removed;
    Subject<ReplaceEvent> Replaced;
    Subject<MoveEvent> Moved;
    Subject<> Reset;
    Subject<std::size_t> CountChanged;

private:
    std::vector<T> _items;
};

} // namespace tamzo::Engine
