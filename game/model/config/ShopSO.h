/*
 * Ties a shop's name to its offers. Offers are keyed by item type and held inside the shop, so the
 * same item can have different counts, sales and wear in different shops.
 */
#pragma once

#include "game/model/config/Dictionary.h"
#include "game/model/config/ItemSO.h"
#include "game/model/config/LocalizedText.h"
#include "game/model/config/ShopItemSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A shop and its offers.
class ShopSO
{
    Q_GADGET

public:
    enum class ShopType
    {
        Vadorarezade = 0,
        Zadizora,
        Pharmacy,
        FleaMarket,
        Troechka,
        MinimarketBald,
    };
    Q_ENUM(ShopType)

    LocalizedText Name;
    Dictionary<ItemSO::ItemType, ShopItemSO> Items;

    template <typename V> void Fields(V& v)
    {
        v("Name", Name);
        v("Items", Items);
    }
};

} // namespace tamzo::GameData
