/*
 * Tests whether an item may be picked for a request. The list filters are checked first and then
 * durability, so one failing filter settles the answer. HasFilters and Passes share IsPresent,
 * which makes an empty list count as no filter in both.
 */
#include "game/activities/inventory/ChooseConfig.h"

#include <algorithm>

namespace tamzo::Gameplay {

namespace {
template <typename T> bool IsPresent(const std::optional<std::vector<T>>& filter)
{
    return filter.has_value() && !filter->empty();
}

template <typename T> bool Lets(const std::optional<std::vector<T>>& filter, T value)
{
    return !IsPresent(filter) || std::find(filter->begin(), filter->end(), value) != filter->end();
}
} // namespace

ChooseConfig::ChooseConfig(
    Engine::Callback<Item> onChoosed, Engine::Callback<> onCancel, std::string text, bool closeOnChoose)
    : Text(std::move(text))
    , CloseOnChoose(closeOnChoose)
{
    if (onChoosed)
        OnChoosed.Add(std::move(onChoosed));
    if (onCancel)
        OnCancel.Add(std::move(onCancel));
}

bool ChooseConfig::HasFilters() const
{
    return IsPresent(Items) || IsPresent(Category) || IsPresent(Action) || IsPresent(Rarity)
        || !(DurabilityRange == GameData::FloatPair {});
}

bool ChooseConfig::Passes(const ItemData& item, const GameData::ItemSO& itemSO) const
{
    if (!Lets(Items, item.Type) || !Lets(Category, itemSO.Category) || !Lets(Action, itemSO.Action)
        || !Lets(Rarity, itemSO.Rariry))
        return false;
    if (DurabilityRange == GameData::FloatPair {})
        return true;
    // For a range of (0.25, 0.5), a durability of 0.25 or 0.5 passes and 0.75 fails. A lower end
    // above the upper one lets nothing through.
    const float durability = item.Durabilty().Value();
    return durability >= DurabilityRange.x && durability <= DurabilityRange.y;
}

} // namespace tamzo::Gameplay
