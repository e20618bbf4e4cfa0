#pragma once

#include "engine/core/ReactiveCollection.h"
#include "engine/core/ReactiveDictionary.h"
#include "game/model/character/ItemData.h"
#include "game/model/config/ClothKeys.h"

#include <QtCore/QObject>
#include <tsl/ordered_map.h>

#include <memory>
#include <vector>

namespace tamzo::Gameplay {

/// What the character carries in the bag, wears as accessories and wears as clothes
/// (`Player::InventoryData`). Adding refuses beyond the limits; loading does not apply them.
class InventoryData
{
    Q_GADGET

public:
    using ItemType = ItemData::ItemType;
    using ClothSlot = GameData::ClothKeys::ClothSlot;
    using Item = std::shared_ptr<ItemData>;

    enum class Placement
    {
        Inventory = 0,
        Cloth = 1,
        Accessories = 2,
    };
    Q_ENUM(Placement)

    /// Most stacks the bag holds.
    static constexpr int STORAGE_MAX = 8;
    /// Most accessories worn.
    static constexpr int ACCESSORIES_MAX = 4;

    struct InventoryDataDataTransferObject
    {
        std::vector<ItemData::ItemDataDataTransferObject> Storage;
        std::vector<ItemData::ItemDataDataTransferObject> Accessories;
        tsl::ordered_map<int, ItemData::ItemDataDataTransferObject> Clothes;

        template <typename V> void Fields(V& v)
        {
            v("Storage", Storage);
            v("Accessories", Accessories);
            v("Clothes", Clothes);
        }
    };

    InventoryData() = default;
    InventoryData(const InventoryData&) = delete;
    InventoryData& operator=(const InventoryData&) = delete;

    /// The bag, in order.
    Engine::ReactiveCollection<Item> Storage;
    /// Worn accessories, in order.
    Engine::ReactiveCollection<Item> Accessories;
    /// One worn garment per body slot.
    Engine::ReactiveDictionary<ClothSlot, Item> Clothes;

    [[nodiscard]] int GetPlacementCount(Placement placement) const;
    /// The bag's items, then the accessories, then the worn clothes; an object listed twice appears once.
    [[nodiscard]] std::vector<Item> AllItems() const;
    /// The bag's items of `type` whose count is below `maxCount`, in bag order.
    [[nodiscard]] std::vector<Item> FindAllStackableItems(ItemType type, int maxCount) const;

    /// Puts `item.Count` items of its type into the bag: topping up stacks first when stackable, then new
    /// stacks of at most `maxCount` with the item's durability. The object itself never goes into the
    /// bag; its count is used up and shows what did not fit. True when everything fitted.
    bool AddItem(ItemData& item, bool isStackable, int maxCount);
    /// Appends the object itself when the bag has room.
    bool AddItemAsSingle(const Item& item);
    /// Wears the object in `slot` when the slot is empty.
    bool AddCloth(ClothSlot slot, const Item& item);
    bool AddAccessory(const Item& item);
    bool RemoveAccessory(const Item& item);
    bool RemoveCloth(ClothSlot slot);
    /// Removes the object from the bag, else the accessories, else the clothes.
    bool RemoveItemAsSingle(const Item& item);
    /// Takes `request.Count` items of its type from the bag, smallest stacks first, lowering the request's
    /// count by each stack that it takes whole. True when the bag held the type at all.
    bool RemoveItems(ItemData& request);

    [[nodiscard]] InventoryDataDataTransferObject ToDTO() const;
    [[nodiscard]] static std::unique_ptr<InventoryData> FromDTO(const InventoryDataDataTransferObject& dto);
};

} // namespace tamzo::Gameplay
