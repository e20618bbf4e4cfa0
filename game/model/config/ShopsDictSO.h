/*
 * Maps shop keys to shops held by value, and hands the map to a visitor as one field.
 */
#pragma once

#include "game/model/config/Dictionary.h"
#include "game/model/config/ShopSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every shop.
class ShopsDictSO
{
    Q_GADGET

public:
    Dictionary<ShopSO::ShopType, ShopSO> Shops;

    template <typename V> void Fields(V& v) { v("Shops", Shops); }
};

} // namespace tamzo::GameData
