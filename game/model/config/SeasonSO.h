#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A season and the weathers it can bring.
class SeasonSO
{
    Q_GADGET

public:
    enum class Season
    {
        Summer = 0,
        Autumn,
        Winter,
        Spring,
    };
    Q_ENUM(Season)
};

} // namespace tamzo::GameData
