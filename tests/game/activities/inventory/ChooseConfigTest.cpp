/*
 * Checks the filters and the handler lists of a request to choose an item, without a scene. A
 * filter that is absent or an empty list restricts nothing, and the filters that are present must
 * agree before an item passes. Type and durability come from the item, while category, action and
 * rarity come from its catalogue entry. Handlers are tied to a lifetime object and run in the
 * order they were added.
 */
#include "game/activities/inventory/ChooseConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tamzo::Gameplay {
namespace {

using GameData::ItemSO;

ItemSO Kind(ItemSO::CategoryType category, ItemSO::ActionType action, ItemSO::RariryType rarity)
{
    ItemSO itemSO;
    itemSO.Category = category;
    itemSO.Action = action;
    itemSO.Rariry = rarity;
    return itemSO;
}

TEST(ChooseConfigTest, FiltersArePresentOnlyWhenTheyHoldSomething)
{
    ChooseConfig config;
    EXPECT_FALSE(config.HasFilters());
    config.Items = std::vector<ItemSO::ItemType> {};
    config.Rarity = std::vector<ItemSO::RariryType> {};
    EXPECT_FALSE(config.HasFilters()) << "empty lists filter nothing";
    config.Category = std::vector {ItemSO::CategoryType::Cloth};
    EXPECT_TRUE(config.HasFilters());

    // A fresh request, so the durability range alone has to count as a filter.
    ChooseConfig worn;
    worn.DurabilityRange = {0.0F, 0.5F};
    EXPECT_TRUE(worn.HasFilters());
}

TEST(ChooseConfigTest, AnItemPassesWhenEveryPresentFilterLetsItThrough)
{
    const auto cap
        = Kind(ItemSO::CategoryType::Cloth, ItemSO::ActionType::WearToHead, ItemSO::RariryType::Shabby);
    ItemData item(ItemSO::ItemType::Cap, 0.8F, 1);

    ChooseConfig config;
    EXPECT_TRUE(config.Passes(item, cap));
    // One match within a list is enough: the cap is Cloth, and Item beside it does no harm.
    config.Category = std::vector {ItemSO::CategoryType::Cloth, ItemSO::CategoryType::Item};
    config.Action = std::vector {ItemSO::ActionType::WearToHead};
    EXPECT_TRUE(config.Passes(item, cap));
    config.Rarity = std::vector {ItemSO::RariryType::Exclusive};
    EXPECT_FALSE(config.Passes(item, cap));
    // Cleared so that the next refusal can come from the item type alone.
    config.Rarity.reset();
    config.Items = std::vector {ItemSO::ItemType::Hat};
    EXPECT_FALSE(config.Passes(item, cap));
}

TEST(ChooseConfigTest, AWearRangeHoldsBothEndsAndShutsOutWhatIsAbove)
{
    const auto jacket
        = Kind(ItemSO::CategoryType::Cloth, ItemSO::ActionType::WearToBody, ItemSO::RariryType::Messy);
    ChooseConfig config;
    config.DurabilityRange = {0.0F, 0.5F};
    // Both ends belong to the range: 0.5 passes and 0.51 does not.
    for (const auto& [durability, passes] :
        std::vector<std::pair<float, bool>> {{0.0F, true}, {0.5F, true}, {0.51F, false}, {1.0F, false}}) {
        ItemData item(ItemSO::ItemType::Jacket, durability, 1);
        EXPECT_EQ(config.Passes(item, jacket), passes) << durability;
    }
}

TEST(ChooseConfigTest, HandlersRunInOrderUntilRemovedAndSkipAGoneOwner)
{
    std::vector<std::string> calls;
    Engine::Lifetime first;
    auto second = std::make_unique<Engine::Lifetime>();
    ChooseConfig config(
        Engine::Callback<ChooseConfig::Item>(first, [&](const auto&) { calls.emplace_back("quest"); }), {},
        "Bag/choose", true);
    // Added after the constructor's handler, so "step" follows "quest" in the calls below.
    const auto handle = config.OnChoosed.Add(
        Engine::Callback<ChooseConfig::Item>(*second, [&](const auto&) { calls.emplace_back("step"); }));
    EXPECT_EQ(config.OnCancel.Count(), 0U) << "no cancel handler was given";

    config.OnChoosed(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string> {"quest", "step"}));

    second.reset();
    // Two calls were recorded before; this round adds one more "quest" and no "step", which makes
    // three.
    config.OnChoosed(nullptr);
    EXPECT_EQ(calls.size(), 3U) << "a handler whose owner is gone is not called";

    // The handle still works after its owner is gone, and the constructor's handler is what
    // remains.
    config.OnChoosed.Remove(handle);
    EXPECT_EQ(config.OnChoosed.Count(), 1U);
}

TEST(ChooseConfigTest, AHandlerMayRemoveItselfWhileCalled)
{
    Engine::Lifetime owner;
    ChooseConfig config;
    int calls = 0;
    // Declared before the handler, which captures it by reference and reads it when called, after
    // Add has filled it in.
    ChooseConfig::Handlers<>::Handle self = 0;
    self = config.OnCancel.Add(Engine::Callback<>(owner, [&] {
        ++calls;
        config.OnCancel.Remove(self);
    }));
    config.OnCancel.Add(Engine::Callback<>(owner, [&] { ++calls; }));
    // The first handler counts one and removes itself, the second makes it two. The next round
    // reaches the second alone, which makes three.
    config.OnCancel();
    EXPECT_EQ(calls, 2) << "the second handler still runs this time";
    config.OnCancel();
    EXPECT_EQ(calls, 3);
}

} // namespace
} // namespace tamzo::Gameplay
