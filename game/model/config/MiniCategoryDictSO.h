#pragma once

#include "game/model/config/Dictionary.h"
#include "game/model/config/MiniCategorySO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every place to eat or unwind.
class MiniCategoryDictSO
{
    Q_GADGET

public:
    Dictionary<MiniCategorySO::MiniCategoryType, MiniCategorySO> MiniCategorys;

    template <typename V> void Fields(V& v) { v("MiniCategorys", MiniCategorys); }
};

} // namespace tamzo::GameData
