#pragma once

#include "engine/core/Reactive.h"

#include <tsl/ordered_map.h>

#include <optional>

namespace tamzo::Engine {

/// An observable dictionary that keeps insertion order: rules iterate it in the order keys arrived.
template <typename K, typename V> class ReactiveDictionary
{
public:
    using Map = tsl::ordered_map<K, V>;
    struct AddEvent
    {
        K Key;
        V Value;
    };
    struct RemoveEvent
    {
        K Key;
        V Value;
    };
    struct ReplaceEvent
    {
        K Key;
        V OldValue;
        V NewValue;
    };

    ReactiveDictionary() = default;
    explicit ReactiveDictionary(Map items)
        : _items(std::move(items))
    { }
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;

    [[nodiscard]] std::size_t Count() const { return _items.size(); }
    [[nodiscard]] bool ContainsKey(const K& key) const { return _items.find(key) != _items.end(); }
    [[nodiscard]] const Map& Items() const { return _items; }
    [[nodiscard]] auto begin() const { return _items.begin(); }
    [[nodiscard]] auto end() const { return _items.end(); }
    [[nodiscard]] const V& At(const K& key) const { return _items.at(key); }
    [[nodiscard]] std::optional<V> TryGet(const K& key) const
    {
        const auto it = _items.find(key);
        if (it == _items.end())
            return std::nullopt;
        return it->second;
    }

    /// Adds a new key; answers false and changes nothing when the key is present.
    bool Add(const K& key, V value)
    {
        if (ContainsKey(key))
            return false;
        _items.emplace(key, value);
        Added.OnNext(AddEvent {key, std::move(value)});
        CountChanged.OnNext(_items.size());
        return true;
    }
    /// Sets a key: adds it when absent, replaces (and reports the replacement) when present.
    void Set(const K& key, V value)
    {
        auto it = _items.find(key);
        if (it == _items.end()) {
            Add(key, std::move(value));
            return;
        }
        V old = std::exchange(it.value(), value);
        Replaced.OnNext(ReplaceEvent {key, std::move(old), std::move(value)});
    }
    bool Remove(const K& key)
    {
        const auto it = _items.find(key);
        if (it == _items.end())
            return false;
        V value = it->second;
        // Erasing from an ordered map shifts later keys but keeps their order.
        _items.erase(it);
        Removed.OnNext(RemoveEvent {key, std::move(value)});
        CountChanged.OnNext(_items.size());
        return true;
    }
    void Clear()
    {
        if (_items.empty())
            return;
        _items.clear();
        Reset.OnNext();
        CountChanged.OnNext(0);
    }

    Subject<AddEvent> Added;
    Subject<RemoveEvent> Removed;
    Subject<ReplaceEvent> Replaced;
    Subject<> Reset;
    Subject<std::size_t> CountChanged;

private:
    Map _items;
};

} // namespace tamzo::Engine
