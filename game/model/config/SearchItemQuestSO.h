#pragma once

#include "game/model/config/ItemQuestSO.h"
#include "game/model/config/SearchDropSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A quest whose item is found by searching one drop table.
class SearchItemQuestSO : public ItemQuestSO
{
    Q_GADGET

public:
    /// The drop table in which the item is found.
    SearchDropSO::DropType DropType = SearchDropSO::DropType::Ridezizoraviv;

    template <typename V> void Fields(V& v)
    {
        ItemQuestSO::Fields(v);
        v("DropType", DropType);
    }
};

} // namespace tamzo::GameData
