/*
 * Merges a table's own rows with those of the table it points to. The calls on that table are
 * virtual, so the merge follows a chain of united tables, and the links must not form a loop.
 */
#include "game/model/config/UnionedSearchDropSO.h"

#include "engine/core/Log.h"
#include "game/model/config/Enums.h"

namespace tamzo::GameData {

float UnionedSearchDropSO::TotalWeight() const
{
    return SearchDropSO::TotalWeight() + (_unionWithDrop ? _unionWithDrop->TotalWeight() : 0.0F);
}

Dictionary<ItemSO::ItemType, SearchDropSO::Drop> UnionedSearchDropSO::Drops() const
{
    auto drops = SearchDropSO::Drops();
    if (!_unionWithDrop)
        return drops;
    for (const auto& [type, drop] : _unionWithDrop->Drops()) {
        // On a shared item this table's row wins, and the other is logged and skipped.
        if (drops.contains(type)) {
            Engine::Log::Error("Dublicate found in " + AssetName + " and " + _unionWithDrop->AssetName + ": "
                + Enums::ToText(type) + "!");
            continue;
        }
        drops.insert({type, drop});
    }
    return drops;
}

} // namespace tamzo::GameData
