/*
 * Puts items into the bag, the accessories and the clothes, takes them out again, and saves and
 * loads all three. Items are shared pointers, so comparing two asks whether they are the same
 * object, not whether type and count match. The single-item calls pass such objects in and out
 * whole, while AddItem and RemoveItems work by type and count and report back through the count of
 * the object they are given. AddItem builds on FindAllStackableItems and AddItemAsSingle, and
 * RemoveItems hands used-up stacks to RemoveItemAsSingle.
 */
#include "game/model/character/InventoryData.h"

#include "game/model/character/Saturating.h"

#include <algorithm>

namespace tamzo::Gameplay {

int InventoryData::GetPlacementCount(Placement placement) const
{
    // Entries are counted, not units: a bag stack of 5 adds 1. A value outside the enum gives 0.
    switch (placement) {
    case Placement::Inventory:
        return static_cast<int>(Storage.Count());
    case Placement::Cloth:
        return static_cast<int>(Clothes.Count());
    case Placement::Accessories:
        return static_cast<int>(Accessories.Count());
    }
    return 0;
}

std::vector<InventoryData::Item> InventoryData::AllItems() const
{
    std::vector<Item> items;
    const auto add = [&items](const Item& item) {
        if (std::find(items.begin(), items.end(), item) == items.end())
            items.push_back(item);
    };
    for (const auto& item : Storage)
        add(item);
    for (const auto& item : Accessories)
        add(item);
    for (const auto& [slot, item] : Clothes)
        add(item);
    return items;
}

std::vector<InventoryData::Item> InventoryData::FindAllStackableItems(ItemType type, int maxCount) const
{
    std::vector<Item> items;
    for (const auto& item : Storage) {
        if (item->Type == type && item->Count.Value() < maxCount)
            items.push_back(item);
    }
    return items;
}

bool InventoryData::AddItem(ItemData& item, bool isStackable, int maxCount)
{
    // A stack size below 1 would make no progress; content always gives at least 1.
    maxCount = std::max(maxCount, 1);
    if (isStackable) {
        // The list holds only stacks below maxCount, which keeps the upper bound of the clamp at 1
        // or more. With maxCount 5, stacks of 4 and 2 and 7 items to add, 1 and then 3 are moved
        // and 3 are left for a new stack. A topped-up stack keeps its own durability.
        for (const auto& stack : FindAllStackableItems(item.Type, maxCount)) {
            if (item.Count.Value() <= 0)
                break;
            const int moved = std::clamp(item.Count.Value(), 1, maxCount - stack->Count.Value());
            stack->Count.Set(stack->Count.Value() + moved);
            item.Count.Set(item.Count.Value() - moved);
        }
    }
    // Room is checked before the count is lowered, so the result of AddItemAsSingle can be ignored
    // and items that find no room stay in item.Count.
    while (item.Count.Value() > 0 && static_cast<int>(Storage.Count()) < STORAGE_MAX) {
        const int count = std::clamp(item.Count.Value(), 1, maxCount);
        auto stack = std::make_shared<ItemData>(item.Type, item.Durabilty().Value(), count);
        item.Count.Set(item.Count.Value() - count);
        AddItemAsSingle(stack);
    }
    return item.Count.Value() <= 0;
}

bool InventoryData::AddItemAsSingle(const Item& item)
{
    if (static_cast<int>(Storage.Count()) >= STORAGE_MAX)
        return false;
    Storage.Add(item);
    return true;
}

bool InventoryData::AddCloth(ClothSlot slot, const Item& item)
{
    return Clothes.Add(slot, item);
}

bool InventoryData::AddAccessory(const Item& item)
{
    if (static_cast<int>(Accessories.Count()) >= ACCESSORIES_MAX)
        return false;
    Accessories.Add(item);
    return true;
}

bool InventoryData::RemoveAccessory(const Item& item)
{
    return Accessories.Remove(item);
}

bool InventoryData::RemoveCloth(ClothSlot slot)
{
    return Clothes.Remove(slot);
}

bool InventoryData::RemoveItemAsSingle(const Item& item)
{
    if (Storage.Remove(item) || Accessories.Remove(item))
        return true;
    // Returning straight after the removal matters, because the loop must not go on over a
    // dictionary that has just changed.
    for (const auto& [slot, worn] : Clothes) {
        if (worn == item) {
            const ClothSlot found = slot; // the entry, and its key, go with the removal
            return Clothes.Remove(found);
        }
    }
    return false;
}

bool InventoryData::RemoveItems(ItemData& request)
{
    // Collecting the stacks first lets the later loop remove from Storage without disturbing its
    // own iteration, and sorting them leaves the bag's order alone.
    std::vector<Item> stacks;
    for (const auto& item : Storage) {
        if (item->Type == request.Type)
            stacks.push_back(item);
    }
    if (stacks.empty())
        return false;
    std::stable_sort(stacks.begin(), stacks.end(),
        [](const Item& a, const Item& b) { return a->Count.Value() < b->Count.Value(); });
    for (const auto& stack : stacks) {
        // A stack equal to the request is removed, not left at 0. For a request of 5 and stacks of
        // 3 and 4, the 3 goes and the request drops to 2, then the 4 becomes 2 and the request
        // still reads 2. The wider type keeps the subtraction from overflowing.
        if (static_cast<long long>(stack->Count.Value()) - request.Count.Value() > 0) {
            stack->Count.Set(stack->Count.Value() - request.Count.Value());
            break;
        }
        request.Count.Set(Saturating::Subtract(request.Count.Value(), stack->Count.Value()));
        RemoveItemAsSingle(stack);
    }
    return true;
}

InventoryData::InventoryDataDataTransferObject InventoryData::ToDTO() const
{
    InventoryDataDataTransferObject dto;
    for (const auto& item : Storage)
        dto.Storage.push_back(item->ToDTO());
    for (const auto& item : Accessories)
        dto.Accessories.push_back(item->ToDTO());
    for (const auto& [slot, item] : Clothes)
        dto.Clothes.insert_or_assign(static_cast<int>(slot), item->ToDTO());
    return dto;
}

std::unique_ptr<InventoryData> InventoryData::FromDTO(const InventoryDataDataTransferObject& dto)
{
    auto inventory = std::make_unique<InventoryData>();
    for (const auto& item : dto.Storage)
        inventory->Storage.Add(ItemData::FromDTO(item));
    for (const auto& item : dto.Accessories)
        inventory->Accessories.Add(ItemData::FromDTO(item));
    // Set is used with the stored slot number as it is, and no limit is checked, so an overfull
    // bag loads whole and then refuses additions until it is below STORAGE_MAX.
    for (const auto& [slot, item] : dto.Clothes)
        inventory->Clothes.Set(static_cast<ClothSlot>(slot), ItemData::FromDTO(item));
    return inventory;
}

} // namespace tamzo::Gameplay
