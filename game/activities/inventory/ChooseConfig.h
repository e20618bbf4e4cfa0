#pragma once

#include "engine/core/Callback.h"
#include "game/model/character/ItemData.h"
#include "game/model/config/FloatPair.h"
#include "game/model/config/ItemSO.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tamzo::Gameplay {

/// A request to pick one item in the bag (`CharacterInventory::ChooseConfig`): the header's text, what to
/// call with the chosen item or when the player closes the bag instead, and which items may be picked.
///
/// Callers add their own handlers to `OnChoosed` and `OnCancel` and take them off again by the handle
/// they were given, so one request can serve many runs. Each handler belongs to an owner and is skipped
/// once that owner is gone.
class ChooseConfig
{
public:
    using Item = std::shared_ptr<ItemData>;
    using ItemType = GameData::ItemSO::ItemType;
    using CategoryType = GameData::ItemSO::CategoryType;
    using ActionType = GameData::ItemSO::ActionType;
    using RariryType = GameData::ItemSO::RariryType;

    /// Handlers called in the order they were added.
    template <typename... Args> class Handlers
    {
    public:
        using Handle = int;

        Handle Add(Engine::Callback<Args...> handler)
        {
            _handlers.emplace_back(++_lastHandle, std::move(handler));
            return _lastHandle;
        }
        void Remove(Handle handle)
        {
            std::erase_if(_handlers, [handle](const auto& entry) { return entry.first == handle; });
        }
        [[nodiscard]] std::size_t Count() const { return _handlers.size(); }
        [[nodiscard]] bool Empty() const { return _handlers.empty(); }

        /// Calls every handler of a copy taken now: handlers may add or remove handlers while called.
        void operator()(Args... args) const
        {
            const auto snapshot = _handlers;
            for (const auto& entry : snapshot)
                entry.second(args...);
        }

    private:
        std::vector<std::pair<Handle, Engine::Callback<Args...>>> _handlers;
        Handle _lastHandle = 0;
    };

    ChooseConfig() = default;
    /// A request without filters.
    ChooseConfig(
        Engine::Callback<Item> onChoosed, Engine::Callback<> onCancel, std::string text, bool closeOnChoose);

    /// The header's text, a "Table/key" reference.
    std::string Text;
    bool CloseOnChoose = false;
    Handlers<Item> OnChoosed;
    Handlers<> OnCancel;

    // Filters: an absent or empty list lets everything through.
    std::optional<std::vector<ItemType>> Items;
    std::optional<std::vector<CategoryType>> Category;
    std::optional<std::vector<ActionType>> Action;
    std::optional<std::vector<RariryType>> Rarity;
    /// Both ends included; (0, 0) means no durability filter.
    GameData::FloatPair DurabilityRange;

    [[nodiscard]] bool HasFilters() const;
    /// Whether `item` of kind `itemSO` passes every filter that is present.
    [[nodiscard]] bool Passes(const ItemData& item, const GameData::ItemSO& itemSO) const;
};

} // namespace tamzo::Gameplay
