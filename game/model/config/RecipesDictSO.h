/*
 * Maps recipe keys to recipes held by value, and hands the map to a visitor as one field.
 */
#pragma once

#include "game/model/config/Dictionary.h"
#include "game/model/config/RecipeSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every recipe.
class RecipesDictSO
{
    Q_GADGET

public:
    Dictionary<RecipeSO::RecipeType, RecipeSO> Recipes;

    template <typename V> void Fields(V& v) { v("Recipes", Recipes); }
};

} // namespace tamzo::GameData
