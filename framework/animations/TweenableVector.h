#pragma once

#include "framework/animations/TweenableValue.h"

#include <QVector3D>

namespace tamzo::Animations {

/// A state that sets a position offset, an angle or a scale, in the rules' geometry (y up, dp).
class TweenableVector : public TweenableValue
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D positionToGoLocal MEMBER PositionToGoLocal NOTIFY changed)

public:
    using TweenableValue::TweenableValue;
    QVector3D PositionToGoLocal;
};

} // namespace tamzo::Animations
