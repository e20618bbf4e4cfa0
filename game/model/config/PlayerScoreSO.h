/*
 * Holds row colours as a list for the leading places and single colours for the wider groups. The
 * list's length is not fixed here, so check it before indexing.
 */
#pragma once

#include "engine/core/Color.h"

#include <QtCore/QObject>

#include <vector>

namespace tamzo::GameData {

/// The colours of leaderboard rows.
class PlayerScoreSO
{
    Q_GADGET

public:
    /// Places 1 to 3.
    std::vector<Engine::Color> Top3Colors;
    Engine::Color TopTenColors;
    Engine::Color TopHundredColors;
    Engine::Color StandartColor;

    template <typename V> void Fields(V& v)
    {
        v("Top3Colors", Top3Colors);
        v("TopTenColors", TopTenColors);
        v("TopHundredColors", TopHundredColors);
        v("StandartColor", StandartColor);
    }
};

} // namespace tamzo::GameData
