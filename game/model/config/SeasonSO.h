/*
 * Describes a season by name, colour and its own set of weathers. The weathers are held by value
 * in the season, so one weather type can carry different rates and precipitation from season to
 * season.
 */
#pragma once

#include "engine/core/Color.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/LocalizedText.h"
#include "game/model/config/WeatherSO.h"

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

    LocalizedText Name;
    Engine::Color Color;
    Dictionary<WeatherSO::WeatherType, WeatherSO> Weathers;

    template <typename V> void Fields(V& v)
    {
        v("Name", Name);
        v("Color", Color);
        v("Weathers", Weathers);
    }
};

} // namespace tamzo::GameData
