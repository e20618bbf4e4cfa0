/*
 * Derives summary figures from a job's settings: a weighted score and the number of shifts its
 * levels take.
 */
#include "game/model/config/JobSO.h"

#include <cmath>

namespace tamzo::GameData {

float JobSO::AttributesSum() const
{
    float sum = 0.0F;
    for (const auto& [attribute, value] : Attributes)
        sum += value;
    return sum;
}

float JobSO::Score() const
{
    // Integer division drops the half: 30 and 45 give 37.
    const int hours = (TimeWaste.x + TimeWaste.y) / 2;
    return static_cast<float>(PlayerExperiance) * 2.0F + static_cast<float>(Reputation) * 5.0F
        + static_cast<float>(StartSalary) * 0.25F - std::fabs(AttributesSum())
        - std::fabs(static_cast<float>(hours) * 0.2F);
}

float JobSO::MaxLevelVisits() const
{
    int experience = 0;
    for (const auto& level : Levels)
        experience += level.ExperienceRequired;
    // The quotient is not rounded to whole shifts: 10 experience at 3 per shift gives about 3.33,
    // and no levels give 0.
    return static_cast<float>(experience) / static_cast<float>(EXPERIANCE_PER_JOB);
}

} // namespace tamzo::GameData
