#pragma once

#include "game/model/config/BuisnessSO.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/ReputationSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every business, by the fraction whose reputation opens it, and the tax on them.
class BuisnessDictSO
{
    Q_GADGET

public:
    Dictionary<ReputationSO::ReputationType, Dictionary<BuisnessSO::BuisnessType, BuisnessSO>> Buisnesses;
    /// 0 to 1.
    float DefaultTax = 0.0F;

    template <typename V> void Fields(V& v)
    {
        v("Buisnesses", Buisnesses);
        v("DefaultTax", DefaultTax);
    }
};

} // namespace tamzo::GameData
