#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A kind of weather.
class WeatherSO
{
    Q_GADGET

public:
    enum class WeatherType
    {
        Sunny = 0,
        Foggy,
        Precipitation,
        HeavyPrecipitation,
    };
    Q_ENUM(WeatherType)

    enum class PrecipitationType
    {
        None = 0,
        Rain,
        Rainfall,
        Snow,
        Snowfall,
        Hail,
    };
    Q_ENUM(PrecipitationType)
};

} // namespace tamzo::GameData
