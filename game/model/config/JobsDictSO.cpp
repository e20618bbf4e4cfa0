/*
 * Counts the jobs asking for exactly the given education, over both tables; a higher or lower
 * requirement does not match.
 */
#include "game/model/config/JobsDictSO.h"

namespace tamzo::GameData {

int JobsDictSO::GetJobsCountByEducation(StudySO::EducationType education) const
{
    int count = 0;
    for (const auto& [type, job] : FullTime)
        count += job.EducationRequired == education ? 1 : 0;
    for (const auto& [type, job] : PartTime)
        count += job.EducationRequired == education ? 1 : 0;
    return count;
}

} // namespace tamzo::GameData
