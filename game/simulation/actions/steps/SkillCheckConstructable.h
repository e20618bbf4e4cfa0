#pragma once

#include "engine/core/Task.h"
#include "game/simulation/actions/Constructable.h"
#include "game/simulation/character/SkillCheck.h"

#include <QPointer>

namespace tamzo::Gameplay {

/// Plays the timing mini-game and goes on only when the player stops the needle in the arc.
class SkillCheckConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Gameplay::SkillCheck* skillCheck MEMBER _skillCheck REQUIRED)
    /// The width of the arc, a share of the dial.
    Q_PROPERTY(float radius MEMBER _radius)
    Q_PROPERTY(float timeInSeconds MEMBER _timeInSeconds)

public:
    using Constructable::Constructable;

    void Build(
        GameTriggersConstructor* constructor, SkillCheck* skillCheck, float radius, float timeInSeconds);

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override { return {}; }

private:
    QPointer<SkillCheck> _skillCheck;
    float _radius = 0.3F;
    float _timeInSeconds = 1.0F;
};

} // namespace tamzo::Gameplay
