#pragma once

#include "engine/core/Reactive.h"
#include "game/model/config/ItemSO.h"

#include <memory>

namespace tamzo::Gameplay {

/// One carried, worn, stored or offered item, or a stack of items of one type (`Player::ItemData`).
/// Items have identity: one object sits in one place at a time, and moving an item moves the object.
class ItemData
{
public:
    using ItemType = GameData::ItemSO::ItemType;

    struct ItemDataDataTransferObject
    {
        float Durabilty = 1.0F;
        /// Written as the type's name ("Bottle"), read from a name or a number.
        ItemType Type = static_cast<ItemType>(0);
        int Count = 1;

        template <typename V> void Fields(V& v)
        {
            v("Durabilty", Durabilty);
            v("Type", Type);
            v("Count", Count);
        }
    };

    /// Durability is clamped to 0..1; the count is taken as given.
    ItemData(ItemType type, float durability, int count);
    ItemData(const ItemData&) = delete;
    ItemData& operator=(const ItemData&) = delete;

    /// The share of the item's life left, 0 to 1.
    [[nodiscard]] const Engine::ReactiveProperty<float>& Durabilty() const { return _durabilty; }

    ItemType Type;
    /// The stack size, at least 1 in play.
    Engine::ReactiveProperty<int> Count;

    void SetDurability(float value);
    void AddDurability(float delta) { SetDurability(_durabilty.Value() + delta); }

    [[nodiscard]] ItemDataDataTransferObject ToDTO() const
    {
        return {_durabilty.Value(), Type, Count.Value()};
    }
    [[nodiscard]] static std::shared_ptr<ItemData> FromDTO(const ItemDataDataTransferObject& dto);

private:
    Engine::ReactiveProperty<float> _durabilty;
};

} // namespace tamzo::Gameplay
