/*
 * Works out bonus amounts from the player's stored bottles, the bottle price and two
 * characteristics, and converts lists of such terms to and from the form authored in scenes.
 * Nothing is cached, so an amount follows the state at the time of the call.
 */
#include "game/simulation/actions/ConstructableAddition.h"

#include "engine/core/Log.h"
#include "game/model/character/Player.h"
#include "game/model/world/World.h"

#include <QVariantMap>

namespace tamzo::Gameplay {

namespace {
int BottlesInStorage(const Player& player)
{
    // Adds up the counts of the bottle items, not the number of entries: entries of 3 and 4
    // bottles give 7.
    int count = 0;
    for (const auto& item : player.Inventory->Storage) {
        if (item->Type == GameData::ItemSO::ItemType::Bottle)
            count += item->Count.Value();
    }
    return count;
}

float CharacteristicOrZero(const Player& player, CharacteristicData::CharacteristicType type)
{
    // A characteristic the player does not have counts as 0 instead of failing.
    return player.Characteristics->Characteristics.TryGet(type).value_or(0.0F);
}
} // namespace

float ConstructableAddition::GetValue(const Player& player, const World& world) const
{
    switch (Value) {
    case ValueType::BottlesInInventoryPrice:
        // The product of count and price is taken in whole numbers before the multiplier: 7
        // bottles at price 3 with multiplier 0.5 give 10.5.
        return Multiplier * static_cast<float>(BottlesInStorage(player) * world.BottlesSellPrice.Value());
    case ValueType::BottlesCount:
        return static_cast<float>(BottlesInStorage(player));
    case ValueType::CharacteristicPowerTotal:
        // The mean of the two: Power 4 and Endurance 3 give 3.5, and Power 4 with no Endurance
        // gives 2.
        return (CharacteristicOrZero(player, CharacteristicData::CharacteristicType::Power)
                   + CharacteristicOrZero(player, CharacteristicData::CharacteristicType::Endurance))
            / 2.0F;
    }
    // Reached when Value holds a number outside the enum, which FromVariantList can produce
    // because it casts the authored number unchecked.
    return 0.0F;
}

std::vector<ConstructableAddition> ConstructableAddition::FromVariantList(const QVariantList& list)
{
    std::vector<ConstructableAddition> additions;
    additions.reserve(static_cast<std::size_t>(list.size()));
    for (const QVariant& entry : list) {
        const QVariantMap map = entry.toMap();
        if (!map.contains("value") || !map.contains("multiplier"))
            Engine::Log::Warning("ConstructableAddition: an authored term lacks its value or multiplier");
        // An incomplete term is still added after the warning, with 0 for what it lacks, so the
        // result has as many terms as the list.
        additions.emplace_back(
            static_cast<ValueType>(map.value("value").toInt()), map.value("multiplier").toFloat());
    }
    return additions;
}

QVariantList ConstructableAddition::ToVariantList(const std::vector<ConstructableAddition>& additions)
{
    // Uses the same two keys that FromVariantList reads; a key must be renamed in both places.
    QVariantList list;
    for (const auto& addition : additions)
        list.append(
            QVariantMap {{"value", static_cast<int>(addition.Value)}, {"multiplier", addition.Multiplier}});
    return list;
}

} // namespace tamzo::Gameplay
