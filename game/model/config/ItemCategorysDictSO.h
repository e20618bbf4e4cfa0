/*
 * Gives each item category its descriptive record, keyed by the category type that ItemSO
 * declares, and offers the table to visitors by name.
 */
#pragma once

#include "game/model/config/Category.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/ItemSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every item category.
class ItemCategorysDictSO
{
    Q_GADGET

public:
    Dictionary<ItemSO::CategoryType, GameData::Category> Categorys;

    template <typename V> void Fields(V& v) { v("Categorys", Categorys); }
};

} // namespace tamzo::GameData
