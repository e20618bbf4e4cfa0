#pragma once

#include "game/model/config/Color.h"

#include <QtCore/QObject>

#include <vector>

namespace tamzo::GameData {

/// The colours of leaderboard rows.
class PlayerScoreSO
{
    Q_GADGET

public:
    /// Places 1 to 3.
    std::vector<GameData::Color> Top3Colors;
    GameData::Color TopTenColors;
    GameData::Color TopHundredColors;
    GameData::Color StandartColor;

    template <typename V> void Fields(V& v)
    {
        v("Top3Colors", Top3Colors);
        v("TopTenColors", TopTenColors);
        v("TopHundredColors", TopHundredColors);
        v("StandartColor", StandartColor);
    }
};

} // namespace tamzo::GameData
