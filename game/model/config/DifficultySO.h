#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2Int.h"
#include "game/model/config/AttributeKeys.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/LocalizedText.h"
#include "game/model/config/SeasonSO.h"
#include "game/model/config/WeatherSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A difficulty: the money, season, rates and thresholds that a game is played with.
class DifficultySO
{
    Q_GADGET

public:
    enum class Difficulty
    {
        Easy = 0,
        Normal,
        Hard,
    };
    Q_ENUM(Difficulty)

    int StartMoney = 0;
    /// The season of every game of this difficulty.
    SeasonSO::Season StartSeasonType = SeasonSO::Season::Summer;
    LocalizedText Name;
    Engine::Color Color;
    /// Base per-minute rates.
    Dictionary<AttributeKeys::AttributeType, float> Attributes;
    /// The thresholds of the character's machines, each strictly between -100 and 0.
    Dictionary<AttributeKeys::AttributeType, float> MinimalAttributes;
    /// Added when the character falls asleep from exhaustion.
    Dictionary<AttributeKeys::AttributeType, float> FallASleepAttributes;
    /// Weights of the weathers a new game draws for its forecast.
    Dictionary<WeatherSO::WeatherType, float> StarterWeathers;
    /// Cheerfulness after falling asleep.
    float FallAsleepCheerfulnessSet = 0.0F;
    /// Minutes slept when falling asleep.
    Engine::Vector2Int FallASleepTimeRange;
    /// How a deficit of the outer attribute drains the inner ones per minute.
    Dictionary<AttributeKeys::AttributeType, Dictionary<AttributeKeys::AttributeType, float>>
        NegativeAttributes;

    /// A weather drawn by the weights of `StarterWeathers`; `Sunny` when nothing is drawn.
    [[nodiscard]] WeatherSO::WeatherType GetRandomWeather() const;

    template <typename V> void Fields(V& v)
    {
        v("StartMoney", StartMoney);
        v("StartSeasonType", StartSeasonType);
        v("Name", Name);
        v("Color", Color);
        v("Attributes", Attributes);
        v("MinimalAttributes", MinimalAttributes);
        v("FallASleepAttributes", FallASleepAttributes);
        v("StarterWeathers", StarterWeathers);
        v("FallAsleepCheerfulnessSet", FallAsleepCheerfulnessSet);
        v("FallASleepTimeRange", FallASleepTimeRange);
        v("NegativeAttributes", NegativeAttributes);
    }
};

} // namespace tamzo::GameData
