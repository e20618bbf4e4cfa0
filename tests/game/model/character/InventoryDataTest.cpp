/*
 * Checks how a bag stores, stacks, finds and removes items, and how clothes and accessories are
 * held beside the storage. Adding and removing work on the caller's item as a running request: its
 * count is lowered as units are moved, so the caller reads the remainder from it. Single items are
 * matched by object identity, while stacks are matched by type. Storage and accessories refuse
 * additions beyond their limits, but loading takes the stored lists as they are.
 */
#include "game/model/character/InventoryData.h"

#include <gtest/gtest.h>

#include <vector>

namespace tamzo::Gameplay {
namespace {

using Type = ItemData::ItemType;

// Takes the count before the durability, the reverse of the ItemData constructor, since the tests
// here mostly vary the count.
std::shared_ptr<ItemData> Item(Type type, int count, float durability = 1.0F)
{
    return std::make_shared<ItemData>(type, durability, count);
}

// Lists the counts in storage order, so comparing the result checks the position of stacks as well
// as their sizes.
std::vector<int> Counts(const InventoryData& inventory)
{
    std::vector<int> counts;
    for (const auto& item : inventory.Storage)
        counts.push_back(item->Count.Value());
    return counts;
}

TEST(ItemData, DurabilityStaysWithinZeroAndOne)
{
    ItemData item(Type::Jacket, 1.7F, 1);
    EXPECT_EQ(item.Durabilty().Value(), 1.0F);
    item.AddDurability(-2);
    EXPECT_EQ(item.Durabilty().Value(), 0.0F);
    item.SetDurability(0.25F);
    EXPECT_EQ(item.Durabilty().Value(), 0.25F);
    // The stored form lists durability first, then type, then count. Its -3 is raised to 0 on
    // loading.
    EXPECT_EQ(ItemData::FromDTO({-3, Type::Bottle, 7})->Durabilty().Value(), 0.0F);
}

TEST(InventoryData, AddingTopsUpStacksBeforeStartingNewOnes)
{
    InventoryData inventory;
    inventory.AddItemAsSingle(Item(Type::Bottle, 3, 0.5F));
    inventory.AddItemAsSingle(Item(Type::Apple, 1));
    inventory.AddItemAsSingle(Item(Type::Bottle, 5, 0.5F));
    ItemData added(Type::Bottle, 0.9F, 4);
    EXPECT_TRUE(inventory.AddItem(added, true, 5));
    // With a limit of 5 per stack, the 4 new bottles put 2 into the stack of 3, skip the full one
    // and open a new stack with the last 2 at the end of the storage.
    EXPECT_EQ(Counts(inventory), (std::vector<int> {5, 1, 5, 2}));
    // A topped-up stack keeps its own durability, and the new stack takes that of the added item.
    EXPECT_EQ(inventory.Storage[0]->Durabilty().Value(), 0.5F);
    EXPECT_EQ(inventory.Storage[3]->Durabilty().Value(), 0.9F);
    EXPECT_EQ(added.Count.Value(), 0);

    InventoryData empty;
    ItemData twelve(Type::Bottle, 1, 12);
    EXPECT_TRUE(empty.AddItem(twelve, true, 5));
    EXPECT_EQ(Counts(empty), (std::vector<int> {5, 5, 2}));

    InventoryData separate;
    // Without stacking, a count of 2 becomes two separate entries of one unit.
    ItemData notStackable(Type::Knife, 1, 2);
    EXPECT_TRUE(separate.AddItem(notStackable, false, 1));
    EXPECT_EQ(Counts(separate), (std::vector<int> {1, 1}));
}

TEST(InventoryData, AFullBagRefusesAndTheItemKeepsWhatDidNotFit)
{
    InventoryData inventory;
    // Alternates two types in stacks of 5, so neither a free place nor room in a bottle stack is
    // left.
    for (int i = 0; i < InventoryData::STORAGE_MAX; ++i)
        EXPECT_TRUE(inventory.AddItemAsSingle(Item(i % 2 ? Type::Apple : Type::Bottle, 5)));
    EXPECT_FALSE(inventory.AddItemAsSingle(Item(Type::Apple, 1)));
    ItemData added(Type::Bottle, 1, 4);
    EXPECT_FALSE(inventory.AddItem(added, true, 5));
    EXPECT_EQ(added.Count.Value(), 4);
    EXPECT_EQ(inventory.Storage.Count(), 8u);

    inventory.Storage[0]->Count.Set(3);
    // A refusal can still have changed the bag: the stack of 3 takes 2 of the 4 units, and false
    // says that 2 are left over.
    EXPECT_FALSE(inventory.AddItem(added, true, 5));
    EXPECT_EQ(added.Count.Value(), 2);
    EXPECT_EQ(inventory.Storage[0]->Count.Value(), 5);
}

TEST(InventoryData, RemovingTakesTheSmallestStacksFirst)
{
    struct Case
    {
        int requested;
        std::vector<int> left;
        int requestLeft;
    };
    // The bag holds stacks of 4 and 3. A request for 6 uses up the 3, then cuts the 4 down to 1.
    // The request count falls by the stacks used up whole and not by the last partial cut, so it
    // ends at 6 - 3 = 3. Asking for 10 empties the bag, still returns true and also ends at 3, so
    // that count alone does not tell a shortage from a partial cut.
    for (const auto& c : std::vector<Case> {{6, {1}, 3}, {10, {}, 3}, {2, {4, 1}, 2}, {3, {4}, 0}}) {
        InventoryData inventory;
        inventory.AddItemAsSingle(Item(Type::Bottle, 4));
        inventory.AddItemAsSingle(Item(Type::Bottle, 3));
        ItemData request(Type::Bottle, 1, c.requested);
        EXPECT_TRUE(inventory.RemoveItems(request)) << c.requested;
        EXPECT_EQ(Counts(inventory), c.left) << c.requested;
        EXPECT_EQ(request.Count.Value(), c.requestLeft) << c.requested;
    }
    InventoryData inventory;
    inventory.AddItemAsSingle(Item(Type::Apple, 2));
    ItemData request(Type::Bottle, 1, 1);
    EXPECT_FALSE(inventory.RemoveItems(request));
    EXPECT_EQ(Counts(inventory), (std::vector<int> {2}));
}

TEST(InventoryData, ItemsAreFoundAndRemovedByIdentityWherevereTheyAre)
{
    InventoryData inventory;
    const auto coat = Item(Type::Jacket, 1);
    const auto sameKind = Item(Type::Jacket, 1);
    const auto ring = Item(Type::GopniksRing, 1);
    EXPECT_TRUE(inventory.AddCloth(InventoryData::ClothSlot::Body, coat));
    EXPECT_FALSE(inventory.AddCloth(InventoryData::ClothSlot::Body, sameKind));
    EXPECT_TRUE(inventory.AddAccessory(ring));
    inventory.AddItemAsSingle(sameKind);
    inventory.AddItemAsSingle(ring);
    // The ring is both in the storage and among the accessories, yet it is listed once.
    EXPECT_EQ(inventory.AllItems(), (std::vector<InventoryData::Item> {sameKind, ring, coat}));
    EXPECT_EQ(inventory.GetPlacementCount(InventoryData::Placement::Cloth), 1);
    EXPECT_EQ(inventory.GetPlacementCount(static_cast<InventoryData::Placement>(7)), 0);

    // A new jacket of the same type is a different object, so nothing matches it.
    EXPECT_FALSE(inventory.RemoveItemAsSingle(Item(Type::Jacket, 1)));
    EXPECT_TRUE(inventory.RemoveItemAsSingle(coat));
    EXPECT_EQ(inventory.Clothes.Count(), 0u);
    // Storage is searched before accessories: the ring leaves the storage, but its accessory place
    // stays taken.
    EXPECT_TRUE(inventory.RemoveItemAsSingle(ring));
    EXPECT_EQ(inventory.Storage.Count(), 1u);
    EXPECT_EQ(inventory.Accessories.Count(), 1u);
    EXPECT_FALSE(inventory.RemoveCloth(InventoryData::ClothSlot::Body));
    // Starts at 1 because the ring still holds one accessory place. Several accessories of one
    // type are allowed.
    for (int i = 1; i < InventoryData::ACCESSORIES_MAX; ++i)
        EXPECT_TRUE(inventory.AddAccessory(Item(Type::Alarm, 1)));
    EXPECT_FALSE(inventory.AddAccessory(Item(Type::Alarm, 1)));
}

TEST(InventoryData, LoadingDoesNotApplyTheLimits)
{
    InventoryData::InventoryDataDataTransferObject dto;
    for (int i = 0; i < 10; ++i)
        dto.Storage.push_back({0.5F, Type::Apple, i + 1});
    // Clothes are stored under the number of their slot, and 3 is the feet. The durability of 2 is
    // still clamped to 1, so loading skips the size limits but not the durability range.
    dto.Clothes.emplace(3, ItemData::ItemDataDataTransferObject {2.0F, Type::Boots, 1});
    const auto inventory = InventoryData::FromDTO(dto);
    EXPECT_EQ(inventory->Storage.Count(), 10u);
    // An overfull bag keeps its ten entries but takes no new one.
    EXPECT_FALSE(inventory->AddItemAsSingle(Item(Type::Apple, 1)));
    EXPECT_EQ(inventory->Clothes.At(InventoryData::ClothSlot::Feet)->Durabilty().Value(), 1.0F);
}

} // namespace
} // namespace tamzo::Gameplay
