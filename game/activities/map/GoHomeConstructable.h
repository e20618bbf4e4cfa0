#pragma once

#include "game/activities/map/WalkingConstructable.h"

namespace tamzo::Gameplay {

class Player;

/// Walks the character home: the shelter or the stairwell by the river, the flat or the hotel on the ring.
class GoHomeConstructable : public WalkingConstructable
{
    Q_OBJECT
    QML_ELEMENT

public:
    using WalkingConstructable::WalkingConstructable;

    /// Home in the character's district, read anew at each use: the shelter once it is known, else the
    /// entrance in Ridezizoraviv; Kon's house once it is known, else the hotel in Koltsevaya. Throws for
    /// any other district.
    [[nodiscard]] static DestinationType GetHomeDestination(const Player& player);

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override;
};

} // namespace tamzo::Gameplay
