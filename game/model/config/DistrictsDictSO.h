/*
 * Holds one record per district, in written order, and passes the whole table to a visitor under a
 * single name.
 */
#pragma once

#include "game/model/config/Dictionary.h"
#include "game/model/config/DistrictSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every district.
class DistrictsDictSO
{
    Q_GADGET

public:
    Dictionary<DistrictSO::DistrictType, DistrictSO> Districts;

    template <typename V> void Fields(V& v) { v("Districts", Districts); }
};

} // namespace tamzo::GameData
