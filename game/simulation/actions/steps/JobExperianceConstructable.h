#pragma once

#include "game/model/config/FullJobSO.h"
#include "game/model/config/JobSO.h"
#include "game/simulation/actions/Constructable.h"

#include <memory>

namespace tamzo::Gameplay {

/// Adds job experience to a part-time or a full-time job, at the pace of the job's current level.
class JobExperianceConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Gameplay::JobExperianceConstructable::JobType jobType MEMBER _jobType)
    Q_PROPERTY(int partTimeType READ PartTimeNumber WRITE SetPartTimeNumber)
    Q_PROPERTY(int fullTimeType READ FullTimeNumber WRITE SetFullTimeNumber)
    Q_PROPERTY(int experiance MEMBER _experiance)

public:
    enum class JobType
    {
        PartTime = 0,
        FullTime = 1,
    };
    Q_ENUM(JobType)
    using PartTimeType = GameData::JobSO::JobType;
    using FullTimeType = GameData::FullJobSO::FullJobType;

    using Constructable::Constructable;

    /// The part-time and full-time types keep their values.
    void Build(GameTriggersConstructor* constructor, JobType jobType, int experiance,
        std::shared_ptr<const GameData::JobSO> jobSO);
    void Build(GameTriggersConstructor* constructor, int experiance,
        std::shared_ptr<const GameData::JobSO> jobSO, PartTimeType partTimeType);
    void Build(GameTriggersConstructor* constructor, int experiance,
        std::shared_ptr<const GameData::JobSO> jobSO, FullTimeType fullTimeType);
    /// Replaces the experience of a step already in a sequence.
    void SetExperiance(int value) { _experiance = value; }
    [[nodiscard]] int Experiance() const { return _experiance; }

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override { return {}; }

    [[nodiscard]] int PartTimeNumber() const { return static_cast<int>(_partTimeType); }
    void SetPartTimeNumber(int type) { _partTimeType = static_cast<PartTimeType>(type); }
    [[nodiscard]] int FullTimeNumber() const { return static_cast<int>(_fullTimeType); }
    void SetFullTimeNumber(int type) { _fullTimeType = static_cast<FullTimeType>(type); }

private:
    /// The job's levels: the one given to `Build`, else the job's entry in the scene's job catalogue.
    [[nodiscard]] const GameData::JobSO* Job() const;

    JobType _jobType = JobType::PartTime;
    PartTimeType _partTimeType = PartTimeType::Flyer;
    FullTimeType _fullTimeType = FullTimeType::Janitor;
    int _experiance = 0;
    std::shared_ptr<const GameData::JobSO> _jobSO;
};

} // namespace tamzo::Gameplay
