#pragma once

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
};

} // namespace tamzo::GameData
