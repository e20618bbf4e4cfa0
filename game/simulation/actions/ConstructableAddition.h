#pragma once

#include <QObject>
#include <QVariant>

#include <vector>

namespace tamzo::Gameplay {

class Player;
class World;

/// A bonus term of a step: an amount read from the character's current state, times a multiplier.
class ConstructableAddition
{
    Q_GADGET

public:
    enum class ValueType
    {
        BottlesInInventoryPrice = 0,
        BottlesCount = 1,
        CharacteristicPowerTotal = 2,
    };
    Q_ENUM(ValueType)

    ConstructableAddition() = default;
    ConstructableAddition(ValueType value, float multiplier)
        : Value(value)
        , Multiplier(multiplier)
    { }

    ValueType Value = ValueType::BottlesInInventoryPrice;
    float Multiplier = 0.0F;

    /// The amount for the character and world as they are now; the steps decide how to round it.
    [[nodiscard]] float GetValue(const Player& player, const World& world) const;

    /// Terms authored in a scene: a list of objects `{ value: <ValueType>, multiplier: <number> }`.
    [[nodiscard]] static std::vector<ConstructableAddition> FromVariantList(const QVariantList& list);
    [[nodiscard]] static QVariantList ToVariantList(const std::vector<ConstructableAddition>& additions);
};

} // namespace tamzo::Gameplay
