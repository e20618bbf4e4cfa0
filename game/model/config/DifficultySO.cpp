/*
 * Draws a starting weather by weight, walking the table in its written order.
 */
#include "game/model/config/DifficultySO.h"

#include "engine/core/Random.h"

namespace tamzo::GameData {

WeatherSO::WeatherType DifficultySO::GetRandomWeather() const
{
    // With one entry there is nothing to draw, so its weight is ignored and no random number is
    // used up.
    if (StarterWeathers.size() == 1)
        return StarterWeathers.begin()->first;
    float total = 0.0F;
    for (const auto& [weather, weight] : StarterWeathers)
        total += weight;
    float roll = Engine::Random::Shared().Range(0.0F, total);
    for (const auto& [weather, weight] : StarterWeathers) {
        // With weights 1 and 3, a roll of 2.5 drops to 1.5, then to -1.5, and picks the second
        // weather. A zero weight can't turn the roll negative, so it is not picked.
        roll -= weight;
        if (roll < 0.0F)
            return weather;
    }
    // Reached with an empty table, or when the roll equals the whole total and ends at zero.
    return WeatherSO::WeatherType::Sunny;
}

} // namespace tamzo::GameData
