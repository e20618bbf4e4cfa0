/*
 * Gives experience to one part-time or full-time job. Trigger finds the job's level table, reads
 * the player's current level in that job, and hands the player's job record the amount together
 * with the experience that level requires and the highest level index. The step answers true on
 * every path, and a job without levels is only logged.
 */
#include "game/simulation/actions/steps/JobExperianceConstructable.h"

#include "engine/core/Log.h"
#include "game/model/character/Player.h"
#include "game/model/config/Enums.h"
#include "game/model/config/JobsDictSO.h"

#include <algorithm>

namespace tamzo::Gameplay {

void JobExperianceConstructable::Build(GameTriggersConstructor* constructor, JobType jobType, int experiance,
    std::shared_ptr<const GameData::JobSO> jobSO)
{
    SetConstructor(constructor);
    _jobType = jobType;
    _experiance = experiance;
    _jobSO = std::move(jobSO);
}

void JobExperianceConstructable::Build(GameTriggersConstructor* constructor, int experiance,
    std::shared_ptr<const GameData::JobSO> jobSO, PartTimeType partTimeType)
{
    // The shared overload sets the kind of job, and only the matching type is then stored, so the
    // other type keeps its earlier value.
    Build(constructor, JobType::PartTime, experiance, std::move(jobSO));
    _partTimeType = partTimeType;
}

void JobExperianceConstructable::Build(GameTriggersConstructor* constructor, int experiance,
    std::shared_ptr<const GameData::JobSO> jobSO, FullTimeType fullTimeType)
{
    Build(constructor, JobType::FullTime, experiance, std::move(jobSO));
    _fullTimeType = fullTimeType;
}

const GameData::JobSO* JobExperianceConstructable::Job() const
{
    // A job given to Build is used without comparing it with the job type; the catalogue is
    // searched only when none was given.
    if (_jobSO)
        return _jobSO.get();
    const auto jobs = FindAsset<GameData::JobsDictSO>();
    if (!jobs)
        return nullptr;
    if (_jobType == JobType::FullTime) {
        const auto it = jobs->FullTime.find(_fullTimeType);
        return it == jobs->FullTime.end() ? nullptr : &it->second;
    }
    const auto it = jobs->PartTime.find(_partTimeType);
    return it == jobs->PartTime.end() ? nullptr : &it->second;
}

Engine::Task<bool> JobExperianceConstructable::Trigger()
{
    // A zero or negative amount ends the step before the job lookup, so a missing job is not
    // logged in that case.
    if (_experiance <= 0)
        co_return true;
    const auto* job = Job();
    if (!job || job->Levels.empty()) {
        Engine::Log::Error("JobExperianceConstructable: no levels for the job of this step");
        co_return true;
    }
    auto& record = *GetPlayer().Job;
    // Levels count from 0, so a table of five levels has a maximum of 4.
    const int maxLevel = static_cast<int>(job->Levels.size()) - 1;
    if (_jobType == JobType::FullTime) {
        const auto leveling = record.FullJobLevels.TryGet(_fullTimeType);
        // A job the player has no record for counts as level 0. The clamp keeps the index inside
        // the table: with a maximum of 4, a stored level of 7 reads the requirement of level 4.
        const int level = leveling ? (*leveling)->Level.Value() : 0;
        const int required
            = job->Levels.at(static_cast<std::size_t>(std::clamp(level, 0, maxLevel))).ExperienceRequired;
        record.AddFullJobExperiance(_fullTimeType, _experiance, required, maxLevel);
    } else {
        // Follows the same steps as the full-time branch on the part-time records, so a change to
        // the levelling rule belongs in both.
        const auto leveling = record.PartJobLevels.TryGet(_partTimeType);
        const int level = leveling ? (*leveling)->Level.Value() : 0;
        const int required
            = job->Levels.at(static_cast<std::size_t>(std::clamp(level, 0, maxLevel))).ExperienceRequired;
        record.AddPartJobExperiance(_partTimeType, _experiance, required, maxLevel);
    }
    co_return true;
}

} // namespace tamzo::Gameplay
