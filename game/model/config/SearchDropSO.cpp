/*
 * Draws an item by weight and logs the odds. Both go through the virtual TotalWeight and Drops, so
 * a derived table changes them by overriding those two.
 */
#include "game/model/config/SearchDropSO.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/model/config/Enums.h"

#include <cstdio>

namespace tamzo::GameData {

float SearchDropSO::TotalWeight() const
{
    float total = 0.0F;
    for (const auto& [type, drop] : _drops)
        total += drop.Chance;
    return total;
}

ItemSO::ItemType SearchDropSO::GetRandomItem() const
{
    float roll = Engine::Random::Shared().Range(0.0F, TotalWeight());
    for (const auto& [type, drop] : Drops()) {
        // With weights 0.5 and 0.3 and a roll of 0.6, the first row leaves 0.1 and the second
        // -0.2, so the second is drawn.
        roll -= drop.Chance;
        if (roll < 0.0F)
            return type;
    }
    return ItemSO::ItemType::Knife;
}

void SearchDropSO::DebugLogChances() const
{
    const float total = TotalWeight();
    char number[64];
    std::snprintf(number, sizeof number, "%.7g", static_cast<double>(total));
    Engine::Log::Info(std::string("Total Weight: ") + number);
    for (const auto& [type, drop] : Drops()) {
        // An empty table has a total of zero, which must not become a divisor.
        const double share = total > 0.0F ? static_cast<double>(drop.Chance / total) * 100.0 : 0.0;
        std::snprintf(number, sizeof number, "%.2f", share);
        Engine::Log::Info("Item " + Enums::ToText(type) + ": Chance = " + number + "%");
    }
}

} // namespace tamzo::GameData
