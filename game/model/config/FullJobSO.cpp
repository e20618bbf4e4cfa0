/*
 * Rates a full-time job in two separate ways: Score for its overall worth, DifficultyScore for its
 * demands, which Difficulty sorts into three bands.
 */
#include "game/model/config/FullJobSO.h"

#include <cmath>

namespace tamzo::GameData {

float FullJobSO::Score() const
{
    // The midpoint is cut to whole hours: 4 and 9 give 6, whereas DifficultyScore works with 6.5.
    const int hours = (TimeWaste.x + TimeWaste.y) / 2;
    return static_cast<float>(Reputation) * 10.0F + static_cast<float>(PlayerExperiance) * 5.0F
        + static_cast<float>(StartSalary) * 0.25F
        - (std::fabs(AttributesSum()) - std::fabs(static_cast<float>(hours) * 0.2F))
        * static_cast<float>(Visits);
}

float FullJobSO::DifficultyScore() const
{
    return std::fabs(static_cast<float>(TimeWaste.x + TimeWaste.y) * 0.5F * 0.2F)
        + std::fabs(AttributesSum()) * static_cast<float>(Visits) + 500.0F
        - static_cast<float>(10 - Deadline) * 50.0F;
}

FullJobSO::DifficultyType FullJobSO::Difficulty() const
{
    const float score = DifficultyScore();
    if (score < 200.0F)
        return DifficultyType::Easy;
    // Both edges belong to Normal: exactly 200 and exactly 400 land there.
    return score <= 400.0F ? DifficultyType::Normal : DifficultyType::Hard;
}

} // namespace tamzo::GameData
