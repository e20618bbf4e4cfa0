/*
 * Stores a story event's pages with the conditions for it: a district, a kind and a day. The
 * district condition has its own enumeration because it needs a value for "anywhere", and a lookup
 * table translates the rest to real districts. Fields hands the pages and conditions to a visitor
 * by name.
 */
#pragma once

#include "game/model/config/DistrictSO.h"
#include "game/model/config/EventPageSO.h"

#include <QtCore/QObject>

#include <map>
#include <vector>

namespace tamzo::GameData {

/// A story event: its pages and when and where it may come.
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
        // The two enumerations are offset by one: Ridezizoraviv is 1 as a requirement but 0 as a
        // district, so a cast would give the wrong district. A new district needs a value in both
        // and a row here.
        static const std::map<DistrictRequiredType, DistrictSO::DistrictType> table {
            {DistrictRequiredType::Ridezizoraviv, DistrictSO::DistrictType::Ridezizoraviv},
            {DistrictRequiredType::Koltsevaya, DistrictSO::DistrictType::Koltsevaya},
        };
        return table;
    }

    std::vector<EventPageSO> Pages;
    DistrictRequiredType DistrictRequired = DistrictRequiredType::All;
    EventConditionsType EventConditions = EventConditionsType::SpecialHomelessing;
    int DayRequired = 0;

    template <typename V> void Fields(V& v)
    {
        v("Pages", Pages);
        v("DistrictRequired", DistrictRequired);
        v("EventConditions", EventConditions);
        v("DayRequired", DayRequired);
    }
};

} // namespace tamzo::GameData
