/*
 * Works out an item's resale price and how long it lasts from its catalogue fields.
 */
#include "game/model/config/ItemSO.h"

#include "engine/core/Rounding.h"

#include <cmath>

namespace tamzo::GameData {

int ItemSO::SellPrice() const
{
    // Price 5 gives 2 and price 7 gives 4. The lowest price that reaches MINIMUM_SELL_PRICE is
    // 199, as 99.5 rounds to 100.
    return static_cast<int>(Engine::RoundToEven(static_cast<double>(Price) * 0.5));
}

int ItemSO::MaxDurability() const
{
    // A started minute doesn't count: a rate of 0.3 gives 3.33, so 3.
    return IsDestroyable() ? static_cast<int>(std::floor(1.0F / DestroyPerMinute)) : 0;
}

std::string ItemSO::Lifetime() const
{
    if (IsDestroyable()) {
        const int minutes = MaxDurability();
        const auto days = static_cast<int>(Engine::RoundToEven(static_cast<double>(minutes) / 24.0));
        return "Lifetime " + std::to_string(minutes) + " h. (" + std::to_string(days) + " d.)";
    }
    // Tested second, so an item that also wears out over time reports only its lifetime. Rounding
    // up counts the last partial use: a loss of 0.3 gives 4 uses.
    if (OnUse.MinusDurability > 0.0F)
        return "Uses: " + std::to_string(static_cast<int>(std::ceil(1.0F / OnUse.MinusDurability)));
    return "No durability";
}

} // namespace tamzo::GameData
