#pragma once

#include "engine/core/Vector2Int.h"
#include "game/model/config/FloatPair.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// One offer of a shop: how many come in at a restock, how often, on what sale and how worn.
class ShopItemSO
{
    Q_GADGET

public:
    /// Count drawn from x up to but excluding y.
    Engine::Vector2Int CountRange;
    float AppearChance = 0.0F;
    bool HasSale = false;
    /// The chance of no sale.
    float SaleChance = 0.0F;
    FloatPair SaleAmount;
    bool HasDurability = false;
    FloatPair DurabilityRange;

    /// How many come in at a restock: 0 unless the offer appears.
    [[nodiscard]] int GetCount() const;
    /// The sale drawn for the offer (0 for none); a positive modifier widens the sale range.
    [[nodiscard]] float GetSale(float modificator) const;
    /// The durability of a new piece: drawn within the range, or 1 for offers without durability.
    [[nodiscard]] float GetDurability() const;

    template <typename V> void Fields(V& v)
    {
        v("CountRange", CountRange);
        v("AppearChance", AppearChance);
        v("HasSale", HasSale);
        v("SaleChance", SaleChance);
        v("SaleAmount", SaleAmount);
        v("HasDurability", HasDurability);
        v("DurabilityRange", DurabilityRange);
    }
};

} // namespace tamzo::GameData
