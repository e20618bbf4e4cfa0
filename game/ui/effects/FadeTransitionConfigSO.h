#pragma once

#include "game/ui/effects/TransitionConfigBaseSO.h"

#include <QColor>

namespace tamzo::UI {

/// Settings of the colour fade: the colour it fades to, alpha included.
class FadeTransitionConfigSO : public TransitionConfigBaseSO
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER Color)

public:
    explicit FadeTransitionConfigSO(QObject* parent = nullptr)
        : TransitionConfigBaseSO(parent)
    { }

    QColor Color {0, 0, 0, 0};
};

} // namespace tamzo::UI
