#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A district of the city.
class DistrictSO
{
    Q_GADGET

public:
    enum class DistrictType
    {
        Ridezizoraviv = 0,
        Koltsevaya,
    };
    Q_ENUM(DistrictType)
};

} // namespace tamzo::GameData
