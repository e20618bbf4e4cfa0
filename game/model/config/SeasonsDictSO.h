#pragma once

#include "game/model/config/Dictionary.h"
#include "game/model/config/SeasonSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every season of the game.
class SeasonsDictSO
{
    Q_GADGET

public:
    Dictionary<SeasonSO::Season, SeasonSO> Seasons;

    template <typename V> void Fields(V& v) { v("Seasons", Seasons); }
};

} // namespace tamzo::GameData
