/*
 * Queries over the item catalogue: one reduces a list of held items to a single modifier value,
 * the other checks that no kind lacks an entry.
 */
#include "game/model/config/ItemsDictSO.h"

#include "game/model/config/Enums.h"

#include <algorithm>

namespace tamzo::GameData {

float ItemsDictSO::GetModificatorValue(
    const std::vector<std::shared_ptr<Gameplay::ItemData>>& items, ItemSO::ModificatorType modificator) const
{
    bool any = false;
    float best = 0.0F;
    float stacked = 0.0F;
    for (const auto& item : items) {
        const ItemSO* info = item ? Find(item->Type) : nullptr;
        // Null items and kinds without an entry are skipped; zero durability rules an item out
        // only when its kind wears.
        if (!info || (item->Durabilty().Value() <= 0.0F && info->HasDurability))
            continue;
        const auto found = info->Modificators.find(modificator);
        if (found == info->Modificators.end())
            continue;
        const auto& value = found->second;
        best = any ? std::max(best, value.Value) : value.Value;
        any = true;
        if (value.IsStackable)
            stacked += value.Value;
    }
    // Values 0.3 (not stacking), 0.2 and 0.2 (both stacking) give best 0.3 and stacked 0.4, so
    // 0.4.
    return any ? std::max(best, stacked) : 0.0F;
}

bool ItemsDictSO::IsDictionaryComplete() const
{
    const auto& all = Enums::Values<ItemSO::ItemType>();
    return std::all_of(all.begin(), all.end(), [this](auto type) { return Items.contains(type); });
}

} // namespace tamzo::GameData
