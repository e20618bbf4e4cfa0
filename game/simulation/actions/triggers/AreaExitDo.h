#pragma once

#include "game/simulation/actions/triggers/AreaTriggerDoBase.h"

namespace Drenmoor::Gameplay {

/// Acts on colliders that leave the trigger area.
class AreaExitDo : public AreaTriggerDoBase
{
    Q_OBJECT
    QML_ELEMENT

public:
    using AreaTriggerDoBase::AreaTriggerDoBase;

protected:
    void Listen(tamzo::Engine::Collider2D& area) override
    {
        connect(&area, &tamzo::Engine::Collider2D::triggerExit, this, &AreaExitDo::Trigger);
    }
};

} // namespace Drenmoor::Gameplay
