#pragma once

#include "game/model/config/CategorySO.h"
#include "game/model/config/Dictionary.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every category of the side menu.
class CategorysDictSO
{
    Q_GADGET

public:
    Dictionary<CategorySO::CategoryType, CategorySO> Categorys;

    template <typename V> void Fields(V& v) { v("Categorys", Categorys); }
};

} // namespace tamzo::GameData
