#pragma once

#include "game/simulation/actions/triggers/AreaTriggerDoBase.h"

namespace Drenmoor::Gameplay {

/// Acts on colliders that come into the trigger area.
class AreaEnterDo : public AreaTriggerDoBase
{
    Q_OBJECT
    QML_ELEMENT

public:
    using AreaTriggerDoBase::AreaTriggerDoBase;

protected:
    void Listen(tamzo::Engine::Collider2D& area) override
    {
        connect(&area, &tamzo::Engine::Collider2D::triggerEnter, this, &AreaEnterDo::Trigger);
    }
};

} // namespace Drenmoor::Gameplay
