/*
 * Builds items and holds durability within 0 to 1 by sending construction, loading and later
 * changes through one clamping setter, while counts pass through unchecked.
 */
#include "game/model/character/ItemData.h"

#include <algorithm>

namespace tamzo::Gameplay {

ItemData::ItemData(ItemType type, float durability, int count)
    : Type(type)
    , Count(count)
{
    SetDurability(durability);
}

void ItemData::SetDurability(float value)
{
    _durabilty.Set(std::clamp(value, 0.0F, 1.0F));
}

std::shared_ptr<ItemData> ItemData::FromDTO(const ItemDataDataTransferObject& dto)
{
    return std::make_shared<ItemData>(dto.Type, dto.Durabilty, dto.Count);
}

} // namespace tamzo::Gameplay
