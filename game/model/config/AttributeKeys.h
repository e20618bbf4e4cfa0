#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// The character's attributes (`Attributable::AttributeType`), declared here because assets key their rates
/// by them.
class AttributeKeys
{
    Q_GADGET

public:
    enum class AttributeType
    {
        Health = 0,
        Satiety,
        Cheerfulness,
        Happiness,
        Temperature,
    };
    Q_ENUM(AttributeType)
};

} // namespace tamzo::GameData
