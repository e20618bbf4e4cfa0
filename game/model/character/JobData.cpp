/*
 * Keeps job reputation in range, works out pay and advances job levels. Full-time and part-time
 * jobs have separate level tables but share SalaryAt for pay and JobLeveling for experience. A job
 * without a level record is paid as level 0 and gains no experience, so a record has to be added
 * before progress can count.
 */
#include "game/model/character/JobData.h"

#include "game/model/character/Saturating.h"

#include <algorithm>

namespace tamzo::Gameplay {

void JobData::JobLeveling::AddExperiance(int value, int experianceToNextLevel, int maxLevel)
{
    if (Level.Value() >= maxLevel)
        return;
    // One call raises at most one level, however large the value. With 80 held, 50 added and 100
    // needed, the level goes up by 1 and experience restarts at 0, not 30.
    _experiance.Set(Saturating::Add(_experiance.Value(), value));
    if (_experiance.Value() >= experianceToNextLevel) {
        // Experience is reset before the level rises, so code that reacts to the new level already
        // reads 0.
        _experiance.Set(0);
        Level.Set(Level.Value() + 1);
    }
}

void JobData::SetReputation(int value)
{
    _reputation.Set(std::clamp(value, 0, MAX_REPUTATION));
}

void JobData::AddReputation(int delta)
{
    // Going through SetReputation keeps the sum in range: 990 plus 50 gives 1000, and 5 minus 10
    // gives 0.
    SetReputation(Saturating::Add(_reputation.Value(), delta));
}

int JobData::SalaryAt(int level, const GameData::JobSO& job) const
{
    int salary = job.StartSalary;
    // Level 0 is paid from StartSalary, so the first table entry is used only when it is the sole
    // one. With three entries, level 2 and level 7 both read index 2.
    if (level > 0 && !job.Levels.empty()) {
        // A level beyond the job's table (content that lost levels) pays the last level's salary.
        const auto index = std::min(static_cast<std::size_t>(level), job.Levels.size() - 1);
        salary = job.Levels[index].Salary;
    }
    return Saturating::Add(salary, SalaryBonus.Value());
}

int JobData::GetSalary(FullJobType type, const GameData::JobSO& job) const
{
    const auto leveling = FullJobLevels.TryGet(type);
    return SalaryAt(leveling ? (*leveling)->Level.Value() : 0, job);
}

int JobData::GetSalary(JobType type, const GameData::JobSO& job) const
{
    const auto leveling = PartJobLevels.TryGet(type);
    return SalaryAt(leveling ? (*leveling)->Level.Value() : 0, job);
}

void JobData::AddFullJobExperiance(FullJobType type, int experiance, int experianceToNextLevel, int maxLevel)
{
    if (const auto leveling = FullJobLevels.TryGet(type))
        (*leveling)->AddExperiance(experiance, experianceToNextLevel, maxLevel);
}

void JobData::AddPartJobExperiance(JobType type, int experiance, int experianceToNextLevel, int maxLevel)
{
    if (const auto leveling = PartJobLevels.TryGet(type))
        (*leveling)->AddExperiance(experiance, experianceToNextLevel, maxLevel);
}

void JobData::SetJob(FullJobType type)
{
    // The job is set before the flag, so code that reacts to IsWorking finds the new job in place.
    // Visits, Deadline and the level records are left as they were.
    ActiveJob.Set(type);
    IsWorking.Set(true);
}

JobData::JobDataDataTransferObject JobData::ToDTO() const
{
    JobDataDataTransferObject dto;
    dto.WasReputationNotificationPoped = WasReputationNotificationPoped;
    dto.NoWorkDays = NoWorkDays.Value();
    dto.Reputation = _reputation.Value();
    dto.SalaryBonus = SalaryBonus.Value();
    dto.Deadline = Deadline.Value();
    dto.Visits = Visits.Value();
    dto.IsWorking = IsWorking.Value();
    dto.ActiveJob = static_cast<int>(ActiveJob.Value());
    for (const auto& [type, leveling] : FullJobLevels)
        dto.FullJobLevels.insert_or_assign(static_cast<int>(type), leveling->ToDTO());
    for (const auto& [type, leveling] : PartJobLevels)
        dto.PartJobLevels.insert_or_assign(static_cast<int>(type), leveling->ToDTO());
    return dto;
}

std::unique_ptr<JobData> JobData::FromDTO(const JobDataDataTransferObject& dto)
{
    auto job = std::make_unique<JobData>();
    job->WasReputationNotificationPoped = dto.WasReputationNotificationPoped;
    job->NoWorkDays.Set(dto.NoWorkDays);
    // Written directly to the property, which bypasses the clamp in SetReputation.
    job->_reputation.Set(dto.Reputation);
    job->SalaryBonus.Set(dto.SalaryBonus);
    job->Deadline.Set(dto.Deadline);
    job->Visits.Set(dto.Visits);
    job->IsWorking.Set(dto.IsWorking);
    job->ActiveJob.Set(static_cast<FullJobType>(dto.ActiveJob));
    for (const auto& [type, leveling] : dto.FullJobLevels)
        job->FullJobLevels.Set(static_cast<FullJobType>(type), JobLeveling::FromDTO(leveling));
    for (const auto& [type, leveling] : dto.PartJobLevels)
        job->PartJobLevels.Set(static_cast<JobType>(type), JobLeveling::FromDTO(leveling));
    return job;
}

} // namespace tamzo::Gameplay
