#pragma once

#include "game/activities/map/Movement.h"
#include "game/model/config/DestinationSO.h"
#include "game/simulation/actions/Constructable.h"

#include <QPointer>

namespace tamzo::Gameplay {

/// What the steps that walk the character somewhere share: the walk's cost and the walk itself.
class WalkingConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("WalkingConstructable is the base of the walking steps")
    Q_PROPERTY(tamzo::Gameplay::Movement* movement MEMBER _movement)

public:
    using DestinationType = GameData::DestinationSO::DestinationType;

    using Constructable::Constructable;

    /// Cheerfulness -7 and 15 minutes.
    [[nodiscard]] static TriggerSummary WalkSummary();

protected:
    /// Walks to `target`: the destination changes first, then the walk plays, then its cheerfulness and
    /// its minutes are spent. Standing there already costs nothing.
    Engine::Task<void> WalkTo(DestinationType target);
    /// The walk's cost, or nothing when the character stands at `target`.
    [[nodiscard]] TriggerSummary SummaryTo(DestinationType target) const;

    QPointer<Movement> _movement;
};

} // namespace tamzo::Gameplay
