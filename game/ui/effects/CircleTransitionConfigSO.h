/*
 * Marks a transition config as the circle kind in its constructor and adds no settings of its own
 * to the base.
 */
#pragma once

#include "game/ui/effects/TransitionConfigBaseSO.h"

namespace tamzo::UI {

/// Settings of the circle wipe.
class CircleTransitionConfigSO : public TransitionConfigBaseSO
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CircleTransitionConfigSO(QObject* parent = nullptr)
        : TransitionConfigBaseSO(parent)
    {
        TransitionType = Type::Circle;
    }
};

} // namespace tamzo::UI
