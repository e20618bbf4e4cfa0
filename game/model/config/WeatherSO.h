#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2Int.h"
#include "game/model/config/AttributeKeys.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/LocalizedText.h"
#include "game/model/config/Picture.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A kind of weather as a season brings it: its rates and its precipitation.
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

    LocalizedText Name;
    Engine::Color Color;
    Picture Sprite;
    PrecipitationType Precipitation = PrecipitationType::None;
    /// Bounds, in minutes of the day, of the day's precipitation window.
    Engine::Vector2Int PrecipitationRange;
    /// Per-minute rates while the weather holds.
    Dictionary<AttributeKeys::AttributeType, float> Attributes;

    template <typename V> void Fields(V& v)
    {
        v("Name", Name);
        v("Color", Color);
        v("Sprite", Sprite);
        v("Precipitation", Precipitation);
        v("PrecipitationRange", PrecipitationRange);
        v("Attributes", Attributes);
    }
};

} // namespace tamzo::GameData
