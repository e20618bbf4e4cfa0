/*
 * Checks the rules that the configuration types compute from their fields: prices, durability,
 * modifier totals, captions, weighted draws, ranges by level and difficulty. Objects are either
 * filled in directly or parsed from short inline JSON, where fields left out show the defaults.
 * Several tests set a chance to 0 or 1, so that a draw has one possible outcome, and the captions
 * need a localization system in scope before they are built.
 */
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "game/model/character/DurabilityDestination.h"
#include "game/model/character/HotelDestination.h"
#include "game/model/config/BuisnessSO.h"
#include "game/model/config/ContentReader.h"
#include "game/model/config/DestinationSO.h"
#include "game/model/config/DifficultySO.h"
#include "game/model/config/FullJobSO.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/config/ItemsInfoSO.h"
#include "game/model/config/PlayerStarterSO.h"
#include "game/model/config/SearchDropSO.h"
#include "game/model/config/ShopItemSO.h"
#include "game/model/config/StudySO.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <set>

namespace tamzo::GameData {
namespace {

// Content written inline, read as the loader reads it; a fault fails the test.
template <typename T> T Parse(const char* json)
{
    // Each reading error is reported as a failure that does not stop the test, so all faults in
    // the content show up at once and the value is returned even then.
    ContentReader reader("inline");
    T value;
    reader.Read(*reader.Parse(json), value);
    for (const auto& error : reader.Errors())
        ADD_FAILURE() << error.ToText();
    return value;
}

TEST(ItemSO, PricesAndDurabilities)
{
    ItemSO item;
    // The selling price is half the price, with halves rounded to the even number: 3 gives 1.5 and
    // so 2, 5 gives 2.5 and so 2, and 1 gives 0.5 and so 0.
    for (const auto& [price, sell] :
        std::vector<std::pair<int, int>> {{1, 0}, {3, 2}, {5, 2}, {7, 4}, {0, 0}}) {
        item.Price = price;
        EXPECT_EQ(item.SellPrice(), sell) << price;
    }
    // The last row leaves the price at 0, and an item without a price cannot be sold.
    EXPECT_FALSE(item.CanBeSold());

    auto worn
        = Parse<ItemSO>(R"({"HasDurability": true, "_isDestroyable": true, "DestroyPerMinute": 0.003})");
    EXPECT_TRUE(worn.IsDestroyable());
    // 1 / 0.003 is about 333, and 333 hours are 13.9 days, shown as 14.
    EXPECT_EQ(worn.MaxDurability(), 333);
    EXPECT_EQ(worn.Lifetime(), "Lifetime 333 h. (14 d.)");
    // Without _isDestroyable the wear rate is ignored, and the text counts uses instead: 1 / 0.3
    // is 3.3, rounded up to 4 because the last use may take what is left.
    auto kept = Parse<ItemSO>(
        R"({"HasDurability": true, "DestroyPerMinute": 0.003, "OnUse": {"MinusDurability": 0.3}})");
    EXPECT_EQ(kept.MaxDurability(), 0);
    EXPECT_EQ(kept.Lifetime(), "Uses: 4");
}

TEST(ItemsDictSO, ModifierTotals)
{
    const auto items = Parse<ItemsDictSO>(R"({"Items": {
        "Pillow": {"HasDurability": true, "Modificators": {"SleepBonus": {"Value": 0.2, "IsStackable": true}}},
        "Blanket": {"HasDurability": true, "Modificators": {"SleepBonus": {"Value": 0.2, "IsStackable": true}}},
        "Mattress": {"Modificators": {"SleepBonus": {"Value": 0.3}}},
        "Heater": {"Modificators": {"SleepBonus": {"Value": 0.2}}}
    }})");
    using T = ItemSO::ItemType;
    // Each item has a count of 3, but the expected totals show that the count does not multiply a
    // modifier.
    const auto held = [](std::initializer_list<std::pair<T, float>> list) {
        std::vector<std::shared_ptr<Gameplay::ItemData>> items;
        for (const auto& [type, durability] : list)
            items.push_back(std::make_shared<Gameplay::ItemData>(type, durability, 3));
        return items;
    };
    const auto sleep = ItemSO::ModificatorType::SleepBonus;
    // Stackable values add up, and of the others the largest counts. The total is the larger of
    // the two results and not their sum: 0.2 + 0.2 = 0.4 beats the 0.3 of the mattress.
    EXPECT_FLOAT_EQ(
        items.GetModificatorValue(held({{T::Pillow, 1}, {T::Blanket, 1}, {T::Mattress, 1}}), sleep), 0.4F);
    EXPECT_FLOAT_EQ(items.GetModificatorValue(held({{T::Mattress, 1}, {T::Heater, 1}}), sleep), 0.3F);
    // Two items of the same kind without stacking give the value once.
    EXPECT_FLOAT_EQ(items.GetModificatorValue(held({{T::Heater, 1}, {T::Heater, 1}}), sleep), 0.2F);
    EXPECT_FLOAT_EQ(items.GetModificatorValue(held({{T::Pillow, 0}, {T::Heater, 0}}), sleep), 0.2F)
        << "a broken pillow counts for nothing; a heater has no durability to lose";
    EXPECT_FLOAT_EQ(items.GetModificatorValue({}, sleep), 0.0F);
    EXPECT_FLOAT_EQ(
        items.GetModificatorValue(held({{T::Pillow, 1}}), ItemSO::ModificatorType::RepairValue), 0.0F);
}

TEST(ItemsInfoSO, CaptionsPlaceARateWithinItsRange)
{
    // Declared first and so destroyed last: the folder outlives the localization system that reads
    // from it, and each scope ends before the object it refers to.
    const Tests::TempFolder folder;
    folder.Write("en/Attributes.json", R"({"health": "Health"})");
    folder.Write("en/Items.json", R"({"sleep": "Sleep +{Value}%", "bottles": "Bottles +{Value}"})");
    const auto preferences = Engine::Preferences::InMemory();
    const Engine::Preferences::Scope preferencesScope {*preferences};
    Engine::LocalizationSystem strings {folder.Path()};
    const Engine::LocalizationSystem::Scope stringsScope {strings};
    // Stops the test here on failure, since the captions below would have no strings to show.
    ASSERT_TRUE(strings.Initialize());

    const auto info = Parse<ItemsInfoSO>(R"({
        "_attributesLocalized": {"Health": {"StringLocalized": "Attributes/health"}},
        "ModificatorLocalized": {"SleepBonus": {"_formatAsProcent": true, "_stringLocalized": "Items/sleep"},
                                 "BottlesMax": {"_stringLocalized": "Items/bottles"}},
        "ClothRange": {"Head": {"x": 0.0, "y": 0.01}}
    })");
    // The content gives a range for the head slot but none for this call. Here 0.005 marks 0% and
    // 0.04 marks 100%, so the caption shows a place within a range and not the rate itself.
    EXPECT_EQ(info.GetAttribute(AttributeKeys::AttributeType::Health, 0.005F), "Health: +0%;\n");
    EXPECT_EQ(info.GetAttribute(AttributeKeys::AttributeType::Health, 0.04F), "Health: +100%;\n");
    // The same rate reads differently for a slot with its own range: 0.005 is halfway between 0
    // and 0.01.
    EXPECT_EQ(
        info.GetClothAttribute(AttributeKeys::AttributeType::Health, ClothKeys::ClothSlot::Head, 0.005F),
        "Health: +50%;\n");
    EXPECT_EQ(
        info.ModificatorLocalized.at(ItemSO::ModificatorType::SleepBonus).GetString(0.125F), "Sleep +12%")
        << "12.5 rounds to the even 12";
    // Without the percent flag the number goes into the text as it is, neither multiplied by 100
    // nor rounded to a whole.
    EXPECT_EQ(
        info.ModificatorLocalized.at(ItemSO::ModificatorType::BottlesMax).GetString(0.8F), "Bottles +0.8");
}

TEST(ShopItemSO, RollsStayWithinTheirBounds)
{
    Engine::Random::Shared().Seed(11);
    ShopItemSO offer;
    offer.CountRange = {1, 3};
    // With a chance of 1 the offer always appears, so a count of 0 would be a fault.
    offer.AppearChance = 1.0F;
    std::set<int> counts;
    for (int i = 0; i < 200; ++i)
        counts.insert(offer.GetCount());
    EXPECT_EQ(counts, (std::set<int> {1, 2})) << "the upper bound of a count is never drawn";

    offer.HasSale = true;
    offer.SaleAmount = {0.1F, 0.2F};
    offer.SaleChance = 1.0F;
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(offer.GetSale(0.0F), 0.0F) << "a sale chance of 1 is the certainty of no sale";
    offer.SaleChance = 0.0F;
    for (int i = 0; i < 50; ++i) {
        // The argument raises the drawn sale by its share: 0.1 to 0.2 times 1.5 gives 0.15 to 0.3.
        const float sale = offer.GetSale(0.5F);
        EXPECT_GE(sale, 0.15F);
        EXPECT_LE(sale, 0.3F);
    }
    EXPECT_EQ(offer.GetDurability(), 1.0F);
}

TEST(DrawsByWeight, FallBackWhenNothingIsDrawn)
{
    DifficultySO difficulty;
    // With no weathers listed the draw falls back to Sunny, so callers always get a usable type.
    EXPECT_EQ(difficulty.GetRandomWeather(), WeatherSO::WeatherType::Sunny);
    difficulty.StarterWeathers = {{WeatherSO::WeatherType::Foggy, 0.0F}};
    EXPECT_EQ(difficulty.GetRandomWeather(), WeatherSO::WeatherType::Foggy) << "a single entry needs no draw";

    // An empty drop list gives the knife as its fallback.
    EXPECT_EQ(SearchDropSO().GetRandomItem(), ItemSO::ItemType::Knife);
    const auto drops
        = Parse<SearchDropSO>(R"({"_drops": {"Bottle": {"Chance": 1.0}, "Peel": {"Chance": 0.0}}})");
    // The whole weight lies on the bottle, so the peel with its weight of 0 must not turn up in
    // any round.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(drops.GetRandomItem(), ItemSO::ItemType::Bottle);
}

TEST(PlayerStarterSO, DrawsAPieceWithinItsDurabilityRange)
{
    const auto starter = Parse<PlayerStarterSO>(R"({
        "_starterHeaddress": {"Easy": [{"Type": "Cap", "Count": 5, "Durability": {"x": 0.4, "y": 0.6}}], "Hard": []}
    })");
    for (int i = 0; i < 20; ++i) {
        const auto cap = starter.GetRandromHeaddress(DifficultySO::Difficulty::Easy);
        // The lines below read through the pointer, so a null must end the test here.
        ASSERT_NE(cap, nullptr);
        EXPECT_EQ(cap->Type, ItemSO::ItemType::Cap);
        EXPECT_EQ(cap->Count.Value(), 1) << "a starting piece is one item, whatever the candidate's count";
        EXPECT_GE(cap->Durabilty().Value(), 0.4F);
        EXPECT_LE(cap->Durabilty().Value(), 0.6F);
    }
    // Null stands for no piece in three cases: an empty list, a difficulty that is not listed and
    // a table that the content leaves out. Callers have to check for it.
    EXPECT_EQ(starter.GetRandromHeaddress(DifficultySO::Difficulty::Hard), nullptr);
    EXPECT_EQ(starter.GetRandromHeaddress(DifficultySO::Difficulty::Normal), nullptr);
    EXPECT_EQ(starter.GetRandromShoes(DifficultySO::Difficulty::Easy), nullptr);
}

TEST(DestinationSO, EachClassOfPlaceGetsItsRecord)
{
    DestinationSO place;
    EXPECT_EQ(place.GetClass(), nullptr);
    place.ClassType = DestinationSO::DestinationClass::Durability;
    EXPECT_NE(dynamic_cast<Gameplay::DurabilityDestination*>(place.GetClass().get()), nullptr);
    place.ClassType = DestinationSO::DestinationClass::Home;
    // Kept in a variable so that both casts look at the same record. A dynamic_cast of a pointer
    // gives null when the type does not match, which shows that a home is not taken for a hotel.
    const auto home = place.GetClass();
    EXPECT_NE(dynamic_cast<Gameplay::HomeDestination*>(home.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Gameplay::HotelDestination*>(home.get()), nullptr);
    place.ClassType = DestinationSO::DestinationClass::Hotel;
    EXPECT_NE(dynamic_cast<Gameplay::HotelDestination*>(place.GetClass().get()), nullptr);
}

TEST(BuisnessSO, RangesByLevel)
{
    BuisnessSO business;
    business.IncomeRange = {10, 20};
    business.IncomePerLevelMultiplier = 0.25F;
    business.ExpensesRange = {10, 20};
    business.ExpensesPerLevelDemultiplier = 0.5F;
    // Level 2 adds 2 x 0.25, so the range of 10 to 20 is multiplied by 1.5.
    EXPECT_EQ(business.GetIncomeRange(2), (Engine::Vector2Int {15, 30}));
    // Level 3 would take off 3 x 0.5, more than the whole, so expenses stop at zero instead of
    // turning into income.
    EXPECT_EQ(business.GetExpensesRange(3), (Engine::Vector2Int {0, 0}));

    // Income (15, 30) at level 2, against two sets of expenses.
    business.ExpensesPerLevelDemultiplier = 0.0F;
    business.ExpensesRange = {10, 5};
    // The income is scaled by 0.5 to 7.5 and 15, then each end loses its own expense: 7.5 - 10 =
    // -2.5 becomes -2, and 15 - 5 = 10.
    EXPECT_EQ(business.GetRevenueRange(0.5F, 2), (Engine::Vector2Int {-2, 10}));
    business.ExpensesRange = {5, 30};
    // Here the ends come out as 2.5 and -15, so they are swapped to keep the lower one first.
    EXPECT_EQ(business.GetRevenueRange(0.5F, 2), (Engine::Vector2Int {-15, 2}));

    business.MoneyRequired = {5000, 60000};
    EXPECT_EQ(business.GetMoneyRequired(0), 5000);
    // Halfway to level 10 the sum is halfway between the ends: (5000 + 60000) / 2 = 32500.
    EXPECT_EQ(business.GetMoneyRequired(5), 32500);
    EXPECT_EQ(business.GetMoneyRequired(10), 60000);
    // Past level 10 the sum does not stay at the top: 15 gives the same as 5.
    EXPECT_EQ(business.GetMoneyRequired(15), 32500);
}

TEST(FullJobSO, DifficultyOfAContract)
{
    FullJobSO job;
    job.TimeWaste = {200, 300};
    job.Deadline = 10;
    // With the same working time a longer deadline raises the score: 10 gives 550 and counts as
    // hard, 4 gives 250 and counts as normal, and a deadline of 0 is rated easy.
    EXPECT_FLOAT_EQ(job.DifficultyScore(), 550.0F);
    EXPECT_EQ(job.Difficulty(), FullJobSO::DifficultyType::Hard);
    job.Deadline = 4;
    EXPECT_FLOAT_EQ(job.DifficultyScore(), 250.0F);
    EXPECT_EQ(job.Difficulty(), FullJobSO::DifficultyType::Normal);
    job.Deadline = 0;
    EXPECT_EQ(job.Difficulty(), FullJobSO::DifficultyType::Easy);

    job.Levels = {{6, 300}, {9, 400}};
    EXPECT_FLOAT_EQ(job.MaxLevelVisits(), 5.0F);
}

TEST(StudySO, StepsToFillAProgress)
{
    StudySO::Action action;
    action.Progress = 0.3F;
    // The count of steps is rounded up: 1 / 0.3 is 3.3, so a fourth step is needed, while 0.25
    // fits exactly four times.
    EXPECT_EQ(action.MaxProgress(), 4);
    action.Progress = 0.25F;
    EXPECT_EQ(action.MaxProgress(), 4);
    action.Progress = 0.0F;
    EXPECT_EQ(action.MaxProgress(), 0) << "no progress never fills, and is not a division by zero";
    StudySO study;
    study.SkipsProgress = 0.2F;
    // Skips are counted in the same way, 1 / 0.2 = 5.
    EXPECT_EQ(study.SkipsMax(), 5);
}

} // namespace
} // namespace tamzo::GameData
