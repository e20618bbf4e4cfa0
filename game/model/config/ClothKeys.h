#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// The body slots of worn clothes (`Player::InventoryData::ClothSlot`), declared here because assets key
/// ranges by them.
class ClothKeys
{
    Q_GADGET

public:
    enum class ClothSlot
    {
        Head = 0,
        Body,
        Leg,
        Feet,
    };
    Q_ENUM(ClothSlot)
};

} // namespace tamzo::GameData
