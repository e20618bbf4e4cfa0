#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A business the character can run.
class BuisnessSO
{
    Q_GADGET

public:
    enum class BuisnessType
    {
        CollectingBottles = 0,
        Begging,
        Homelessing,
        PoemsInTransition,
        ScamCourses,
        PinchingSuckers,
        BeerResale,
        PartiesOrganization,
    };
    Q_ENUM(BuisnessType)
};

} // namespace tamzo::GameData
