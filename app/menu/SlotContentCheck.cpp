/*
 * Compares a saved slot with the game's content tables. Problem stops at the first value that its
 * table lacks and names it by kind and number, such as "item 42". OddStacks instead collects every
 * stored stack whose count is out of range, taking the limit from MostInStack.
 */
#include "app/menu/SlotContentCheck.h"

#include "game/model/config/ContentAssets.h"
#include "game/model/config/Enums.h"

#include <algorithm>
#include <cstddef>
#include <functional>

namespace tamzo::App {

namespace {
template <typename Table, typename Key> bool Has(const Table& table, Key key)
{
    return table.find(key) != table.end();
}

std::string Named(const char* what, int value)
{
    return std::string(what) + " " + std::to_string(value);
}

// Turns an enum key into its number. The int passed on prefers the plain overload above, so the
// call ends there instead of recursing.
template <typename Key> std::string Named(const char* what, Key key)
{
    return Named(what, static_cast<int>(key));
}
} // namespace

std::optional<std::string> SlotContentCheck::Problem(
    const Save::SlotSave& save, const GameData::ContentLibrary& content)
{
    // The player and world are dereferenced unchecked, so the save must already hold both.
    const auto& player = *save.Player;
    const auto& world = *save.World;

    if (!Has(content.Get<GameData::DifficultysDictSO>().Difficultys, player.Difficulty))
        return Named("difficulty", player.Difficulty);
    if (!Has(content.Get<GameData::PlayModesDictSO>().PlayModes, player.PlayMode))
        return Named("play mode", player.PlayMode);

    const auto& seasons = content.Get<GameData::SeasonsDictSO>().Seasons;
    // The season is settled first because weathers are looked up in that season's own table: one
    // that only another season has counts as a problem.
    const auto season = seasons.find(world.Season.Value());
    if (season == seasons.end())
        return Named("season", world.Season.Value());
    for (const auto weather : world.Weathers) {
        if (!Has(season->second.Weathers, weather))
            return Named("weather", weather);
    }

    const auto& items = content.Get<GameData::ItemsDictSO>().Items;
    for (const auto& item : player.Inventory->AllItems()) {
        // Null entries are skipped, not reported.
        if (item != nullptr && !Has(items, item->Type))
            return Named("item", item->Type);
    }
    const auto& effects = content.Get<GameData::EffectsDictSO>().Effects;
    for (const auto& [type, effect] : player.Effects->Effects().Items()) {
        if (!Has(effects, type))
            return Named("effect", type);
    }
    const auto& recipes = content.Get<GameData::RecipesDictSO>().Recipes;
    for (const auto recipe : player.Recipes) {
        if (!Has(recipes, recipe))
            return Named("recipe", recipe);
    }
    const auto& writes = content.Get<GameData::WritesDictSO>().Writes;
    for (const auto& [type, write] : player.Writes.Items()) {
        if (!Has(writes, type))
            return Named("diary note", type);
    }
    const auto& shops = content.Get<GameData::ShopsDictSO>().Shops;
    for (const auto& [type, shop] : player.Shops.Items()) {
        if (!Has(shops, type))
            return Named("shop", type);
    }
    const auto& reputations = content.Get<GameData::ReputationsDictSO>().Reputations;
    for (const auto& [type, reputation] : player.Reputations) {
        if (!Has(reputations, type))
            return Named("reputation", type);
    }

    const auto& districts = content.Get<GameData::DistrictsDictSO>().Districts;
    if (!Has(districts, player.Map->District.Value()))
        return Named("district", player.Map->District.Value());
    const auto destination = player.Map->Destination.Value();
    // Any district may hold the destination; it need not be the one the player is in.
    const bool somewhere = std::any_of(districts.begin(), districts.end(),
        [destination](const auto& entry) { return Has(entry.second.Destinations, destination); });
    if (!somewhere)
        return Named("place", destination);
    return std::nullopt;
}

int SlotContentCheck::MostInStack(const GameData::ItemsDictSO& items, GameData::ItemSO::ItemType type)
{
    const auto* info = items.Find(type);
    if (info == nullptr)
        return 1;
    // A configured maximum of zero or less still allows one item.
    int most = std::max(info->MaxCount, 1);
    if (type != GameData::ItemSO::ItemType::Bottle)
        return most;
    std::vector<float> raises;
    // Gathers the raises from all items in the content, not from what this save wears, so the
    // result is the highest limit that could be reached.
    for (const auto& [kind, item] : items.Items) {
        const auto found = item.Modificators.find(GameData::ItemSO::ModificatorType::BottlesMax);
        if (found != item.Modificators.end() && found->second.Value > 0.0F)
            raises.push_back(found->second.Value);
    }
    // Largest first, so the loop adds the best raises that fit the accessory limit. With a base of
    // 10, raises of 5, 20 and 10 and room for two accessories, the limit is 10 + 20 + 10 = 40.
    // Each raise is cut to a whole number before it is added, so 2.5 adds 2.
    std::sort(raises.begin(), raises.end(), std::greater<>());
    const auto worn = static_cast<std::size_t>(Gameplay::InventoryData::ACCESSORIES_MAX);
    for (std::size_t i = 0; i < raises.size() && i < worn; ++i)
        most += static_cast<int>(raises[i]);
    return most;
}

std::vector<std::string> SlotContentCheck::OddStacks(
    const Save::SlotSave& save, const GameData::ContentLibrary& content)
{
    std::vector<std::string> odd;
    const auto& items = content.Get<GameData::ItemsDictSO>();
    for (const auto& item : save.Player->Inventory->Storage) {
        // A type without an entry has no limit to compare with; unknown types are Problem's
        // concern.
        if (item == nullptr || items.Find(item->Type) == nullptr)
            continue;
        const int most = MostInStack(items, item->Type);
        const int count = item->Count.Value();
        // With a limit of 5, counts of 1 and 5 pass, while 0 and 6 are listed.
        if (count < 1 || count > most)
            odd.push_back(std::to_string(count) + " " + GameData::Enums::ToText(item->Type)
                + " in a stack of " + std::to_string(most));
    }
    return odd;
}

} // namespace tamzo::App
