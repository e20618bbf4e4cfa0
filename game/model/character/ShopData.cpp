/*
 * Converts a shop's stock to and from its stored form, offer by offer and in display order. The
 * shop relies on the offer's own conversion, whose null result on loading marks an entry to leave
 * out.
 */
#include "game/model/character/ShopData.h"

namespace tamzo::Gameplay {

ShopData::ShopItem::ShopItemDataTransferObject ShopData::ShopItem::ToDTO() const
{
    ShopItemDataTransferObject dto;
    if (Data)
        dto.Data = Data->ToDTO();
    dto.Sale = Sale;
    return dto;
}

std::shared_ptr<ShopData::ShopItem> ShopData::ShopItem::FromDTO(const ShopItemDataTransferObject& dto)
{
    if (!dto.Data)
        return nullptr;
    return std::make_shared<ShopItem>(ItemData::FromDTO(*dto.Data), dto.Sale);
}

ShopData::ShopDataDataTransferObject ShopData::ToDTO() const
{
    ShopDataDataTransferObject dto;
    // Entries are dereferenced unchecked, so `Items` must never hold a null pointer.
    for (const auto& item : Items)
        dto.Items.push_back(item->ToDTO());
    return dto;
}

std::shared_ptr<ShopData> ShopData::FromDTO(const ShopDataDataTransferObject& dto)
{
    auto shop = std::make_shared<ShopData>();
    for (const auto& stored : dto.Items) {
        // Skipping null results keeps that rule for loaded shops.
        if (auto item = ShopItem::FromDTO(stored))
            shop->Items.push_back(std::move(item));
    }
    return shop;
}

} // namespace tamzo::Gameplay
