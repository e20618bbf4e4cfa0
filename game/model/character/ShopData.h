#pragma once

#include "game/model/character/ItemData.h"

#include <memory>
#include <optional>
#include <vector>

namespace tamzo::Gameplay {

/// The current stock of one shop (`Player::ShopData`), in display order.
class ShopData
{
public:
    /// One offer: the item in stock (its count the number left) and its price reduction.
    class ShopItem
    {
    public:
        struct ShopItemDataTransferObject
        {
            std::optional<ItemData::ItemDataDataTransferObject> Data;
            float Sale = 0.0F;

            template <typename V> void Fields(V& v)
            {
                v("Data", Data);
                v("Sale", Sale);
            }
        };

        ShopItem(std::shared_ptr<ItemData> data, float sale)
            : Data(std::move(data))
            , Sale(sale)
        { }

        std::shared_ptr<ItemData> Data;
        float Sale;

        [[nodiscard]] ShopItemDataTransferObject ToDTO() const;
        /// None for an offer stored without its item: there is nothing to sell.
        [[nodiscard]] static std::shared_ptr<ShopItem> FromDTO(const ShopItemDataTransferObject& dto);
    };

    struct ShopDataDataTransferObject
    {
        std::vector<ShopItem::ShopItemDataTransferObject> Items;

        template <typename V> void Fields(V& v) { v("Items", Items); }
    };

    std::vector<std::shared_ptr<ShopItem>> Items;

    [[nodiscard]] ShopDataDataTransferObject ToDTO() const;
    [[nodiscard]] static std::shared_ptr<ShopData> FromDTO(const ShopDataDataTransferObject& dto);
};

} // namespace tamzo::Gameplay
