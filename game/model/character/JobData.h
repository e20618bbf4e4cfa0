#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/ReactiveDictionary.h"
#include "game/model/config/FullJobSO.h"
#include "game/model/config/JobSO.h"

#include <tsl/ordered_map.h>

#include <memory>

namespace tamzo::Gameplay {

/// The character's work (`Player::JobData`): the job reputation, the full-time job held and the level
/// reached in every job offered so far.
class JobData
{
public:
    using FullJobType = GameData::FullJobSO::FullJobType;
    using JobType = GameData::JobSO::JobType;

    /// The ceiling of the job reputation.
    static constexpr int MAX_REPUTATION = 1000;
    /// Reputation per salary-bonus step.
    static constexpr int REPUTATION_DIVIDE = 100;
    /// Salary bonus per step.
    static constexpr int REPUTATION_SALARY_BONUS = 50;
    /// Reputation lost per day without work.
    static constexpr int MINUS_REPUTATION_PER_DAY = 10;

    /// The level and experience reached in one job.
    class JobLeveling
    {
    public:
        struct JobLevelingDataTransferObject
        {
            int Level = 0;
            int Experience = 0;

            template <typename V> void Fields(V& v)
            {
                v("Level", Level);
                v("Experience", Experience);
            }
        };

        JobLeveling() = default;
        JobLeveling(int level, int experiance)
            : Level(level)
            , _experiance(experiance)
        { }
        JobLeveling(const JobLeveling&) = delete;
        JobLeveling& operator=(const JobLeveling&) = delete;

        Engine::ReactiveProperty<int> Level;
        [[nodiscard]] const Engine::ReactiveProperty<int>& Experiance() const { return _experiance; }

        /// Below `maxLevel`, adds experience; reaching `experianceToNextLevel` raises one level and starts
        /// the next from 0 (what exceeded the threshold is dropped).
        void AddExperiance(int value, int experianceToNextLevel, int maxLevel);

        [[nodiscard]] JobLevelingDataTransferObject ToDTO() const
        {
            return {Level.Value(), _experiance.Value()};
        }
        [[nodiscard]] static std::shared_ptr<JobLeveling> FromDTO(const JobLevelingDataTransferObject& dto)
        {
            return std::make_shared<JobLeveling>(dto.Level, dto.Experience);
        }

    private:
        Engine::ReactiveProperty<int> _experiance;
    };

    struct JobDataDataTransferObject
    {
        bool WasReputationNotificationPoped = false;
        int NoWorkDays = 0;
        int Reputation = 0;
        int SalaryBonus = 0;
        int Deadline = 0;
        int Visits = 0;
        bool IsWorking = false;
        int ActiveJob = 0;
        tsl::ordered_map<int, JobLeveling::JobLevelingDataTransferObject> FullJobLevels;
        tsl::ordered_map<int, JobLeveling::JobLevelingDataTransferObject> PartJobLevels;

        template <typename V> void Fields(V& v)
        {
            v("WasReputationNotificationPoped", WasReputationNotificationPoped);
            v("NoWorkDays", NoWorkDays);
            v("Reputation", Reputation);
            v("SalaryBonus", SalaryBonus);
            v("Deadline", Deadline);
            v("Visits", Visits);
            v("IsWorking", IsWorking);
            v("ActiveJob", ActiveJob);
            v("FullJobLevels", FullJobLevels);
            v("PartJobLevels", PartJobLevels);
        }
    };

    JobData() = default;
    JobData(const JobData&) = delete;
    JobData& operator=(const JobData&) = delete;

    /// The job reputation, 0 to 1000.
    [[nodiscard]] const Engine::ReactiveProperty<int>& Reputation() const { return _reputation; }
    /// The one-time notice about the job reputation was shown.
    bool WasReputationNotificationPoped = false;
    /// Days in a row without work.
    Engine::ReactiveProperty<int> NoWorkDays;
    /// Added to every salary.
    Engine::ReactiveProperty<int> SalaryBonus;
    /// Days left for the current job's visits.
    Engine::ReactiveProperty<int> Deadline;
    /// Work visits made at the current job.
    Engine::ReactiveProperty<int> Visits;
    /// The character holds a full-time job.
    Engine::ReactiveProperty<bool> IsWorking;
    Engine::ReactiveProperty<FullJobType> ActiveJob {FullJobType::Janitor};
    Engine::ReactiveDictionary<FullJobType, std::shared_ptr<JobLeveling>> FullJobLevels;
    Engine::ReactiveDictionary<JobType, std::shared_ptr<JobLeveling>> PartJobLevels;

    void SetReputation(int value);
    void AddReputation(int delta);
    /// Reputation / 100 in whole numbers, times 50: 0 to 500 in steps of 50.
    [[nodiscard]] int CalculatedSalaryBonus() const
    {
        return _reputation.Value() / REPUTATION_DIVIDE * REPUTATION_SALARY_BONUS;
    }

    /// The pay of a shift of the job: the salary of its current level (the start salary at level 0), plus
    /// the salary bonus.
    [[nodiscard]] int GetSalary(FullJobType type, const GameData::JobSO& job) const;
    [[nodiscard]] int GetSalary(JobType type, const GameData::JobSO& job) const;

    void AddFullJobExperiance(FullJobType type, int experiance, int experianceToNextLevel, int maxLevel);
    void AddPartJobExperiance(JobType type, int experiance, int experianceToNextLevel, int maxLevel);
    /// Takes the full-time job.
    void SetJob(FullJobType type);

    [[nodiscard]] JobDataDataTransferObject ToDTO() const;
    /// The stored reputation as it stands.
    [[nodiscard]] static std::unique_ptr<JobData> FromDTO(const JobDataDataTransferObject& dto);

private:
    [[nodiscard]] int SalaryAt(int level, const GameData::JobSO& job) const;

    Engine::ReactiveProperty<int> _reputation;
};

} // namespace tamzo::Gameplay
