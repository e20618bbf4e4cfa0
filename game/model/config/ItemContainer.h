#pragma once

#include "game/model/config/FloatPair.h"
#include "game/model/config/ItemSO.h"

namespace tamzo::GameData {

/// Some items of one kind with a durability range: a recipe's result or material, a starting garment.
struct ItemContainer
{
    ItemSO::ItemType Type = ItemSO::ItemType::GopUniversal;
    int Count = 0;
    FloatPair Durability;

    /// The middle of the durability range (what a crafted result gets).
    [[nodiscard]] float GetAverageDurability() const { return (Durability.x + Durability.y) * 0.5F; }

    template <typename V> void Fields(V& v)
    {
        v("Type", Type);
        v("Count", Count);
        v("Durability", Durability);
    }
};

} // namespace tamzo::GameData
