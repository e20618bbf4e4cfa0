#pragma once

#include "game/model/config/CategorysKeys.h"
#include "game/model/config/DestinationSO.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/LocalizedText.h"
#include "game/model/config/Picture.h"
#include "game/model/config/WriteSO.h"

#include <QtCore/QObject>

#include <vector>

namespace tamzo::GameData {

/// A district of the city: its map, its places and the categories of its main screen.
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

    LocalizedText Name;
    Picture MapSprite;
    DestinationSO::DestinationType DefaultDestination = DestinationSO::DestinationType::VadorarezadeShop;
    /// The district's diary note.
    WriteSO::WriteType Write = WriteSO::WriteType::DistrictRidezizoraviv;
    Dictionary<DestinationSO::DestinationType, DestinationSO> Destinations;
    /// The main-screen categories, in display order.
    std::vector<CategorysKeys::CategoryType> Categorys;

    template <typename V> void Fields(V& v)
    {
        v("Name", Name);
        v("MapSprite", MapSprite);
        v("DefaultDestination", DefaultDestination);
        v("Write", Write);
        v("Destinations", Destinations);
        v("Categorys", Categorys);
    }
};

} // namespace tamzo::GameData
