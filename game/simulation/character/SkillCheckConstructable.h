#pragma once

#include "engine/core/Task.h"
#include "game/simulation/actions/Constructable.h"

#include <QPointer>

#include <memory>

namespace tamzo::Gameplay {

class SkillCheck;

/// A step that plays the skill check and goes on when the needle stopped inside the arc.
///
/// One run waits at a time: a second run of the same step while the first still waits answers false at
/// once and leaves the first to its answer.
class SkillCheckConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/simulation/character/SkillCheck.h")
    Q_PROPERTY(tamzo::Gameplay::SkillCheck* skillCheck READ GetSkillCheck WRITE SetSkillCheck REQUIRED)
    /// The arc's width as a share of the dial (0.05 to 0.9).
    Q_PROPERTY(float radius MEMBER _radius)
    /// How long the needle takes round the dial.
    Q_PROPERTY(float timeInSeconds MEMBER _timeInSeconds)

public:
    using Constructable::Constructable;
    ~SkillCheckConstructable() override;

    void Build(
        GameTriggersConstructor* constructor, SkillCheck* skillCheck, float radius, float timeInSeconds);

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override { return {}; }

    [[nodiscard]] SkillCheck* GetSkillCheck() const { return _skillCheck; }
    void SetSkillCheck(SkillCheck* skillCheck) { _skillCheck = skillCheck; }
    [[nodiscard]] float Radius() const { return _radius; }
    [[nodiscard]] bool IsWaiting() const { return _task != nullptr; }

private:
    struct Answer
    {
        Engine::Lifetime life;
        Engine::Completion done;
        bool result = false;
    };

    /// The run that waits now; none between runs.
    std::shared_ptr<Answer> _task;
    QPointer<SkillCheck> _skillCheck;
    float _radius = 0.3F;
    float _timeInSeconds = 1.0F;
};

} // namespace tamzo::Gameplay
