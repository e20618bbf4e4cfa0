#pragma once

#include "game/model/config/DistrictSO.h"

#include <QtCore/QObject>

#include <map>

namespace tamzo::GameData {

/// A story event.
class EventSO
{
    Q_GADGET

public:
    enum class EventType
    {
        None = 0,
    };
    Q_ENUM(EventType)

    enum class EventConditionsType
    {
        SpecialHomelessing = 0,
        HomelessType,
        GopniksType,
        Mandatory,
        Story,
        Special,
    };
    Q_ENUM(EventConditionsType)

    enum class DistrictRequiredType
    {
        All = 0,
        Ridezizoraviv,
        Koltsevaya,
    };
    Q_ENUM(DistrictRequiredType)

    /// The district that a district requirement names; `All` names none and has no entry.
    static const std::map<DistrictRequiredType, DistrictSO::DistrictType>& DistrictRequiredToDistrict()
    {
        static const std::map<DistrictRequiredType, DistrictSO::DistrictType> table {
            {DistrictRequiredType::Ridezizoraviv, DistrictSO::DistrictType::Ridezizoraviv},
            {DistrictRequiredType::Koltsevaya, DistrictSO::DistrictType::Koltsevaya},
        };
        return table;
    }
};

} // namespace tamzo::GameData
