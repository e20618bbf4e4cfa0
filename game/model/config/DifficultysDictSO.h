/*
 * Wraps the table from difficulty to its settings in a type whose Fields method shows it to a
 * visitor as "Difficultys".
 */
#pragma once

#include "game/model/config/Dictionary.h"
#include "game/model/config/DifficultySO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every difficulty.
class DifficultysDictSO
{
    Q_GADGET

public:
    Dictionary<DifficultySO::Difficulty, DifficultySO> Difficultys;

    template <typename V> void Fields(V& v) { v("Difficultys", Difficultys); }
};

} // namespace tamzo::GameData
