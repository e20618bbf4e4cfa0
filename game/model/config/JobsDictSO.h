#pragma once

#include "game/model/config/Dictionary.h"
#include "game/model/config/FullJobSO.h"
#include "game/model/config/JobSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every job, full-time and part-time.
class JobsDictSO
{
    Q_GADGET

public:
    Dictionary<FullJobSO::FullJobType, FullJobSO> FullTime;
    Dictionary<JobSO::JobType, JobSO> PartTime;

    /// Jobs of both kinds that ask for this education.
    [[nodiscard]] int GetJobsCountByEducation(StudySO::EducationType education) const;

    template <typename V> void Fields(V& v)
    {
        v("FullTime", FullTime);
        v("PartTime", PartTime);
    }
};

} // namespace tamzo::GameData
