/*
 * Rolls the count, sale and durability of a shop offer from its configured ranges with the shared
 * random generator. Repeated calls can differ, so a caller must keep the result it uses.
 */
#include "game/model/config/ShopItemSO.h"

#include "engine/core/Random.h"

namespace tamzo::GameData {

int ShopItemSO::GetCount() const
{
    auto& random = Engine::Random::Shared();
    if (random.Value() < AppearChance)
        return random.Range(CountRange.x, CountRange.y);
    return 0;
}

float ShopItemSO::GetSale(float modificator) const
{
    if (!HasSale)
        return 0.0F;
    auto& random = Engine::Random::Shared();
    if (random.Value() < SaleChance)
        return 0.0F;
    FloatPair range = SaleAmount;
    // A modificator of 0.5 turns a range of 0.1 to 0.2 into 0.15 to 0.3; zero or less leaves it
    // unchanged.
    if (modificator > 0.0F) {
        range.x *= 1.0F + modificator;
        range.y *= 1.0F + modificator;
    }
    return random.Range(range.x, range.y);
}

float ShopItemSO::GetDurability() const
{
    return HasDurability ? Engine::Random::Shared().Range(DurabilityRange.x, DurabilityRange.y) : 1.0F;
}

} // namespace tamzo::GameData
