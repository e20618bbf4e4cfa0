#pragma once

#include "framework/animations/TweenableValue.h"

#include <QColor>

namespace tamzo::Animations {

/// A state that sets a colour.
class TweenableColor : public TweenableValue
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor value MEMBER Value NOTIFY changed)

public:
    using TweenableValue::TweenableValue;
    QColor Value = Qt::white;
};

} // namespace tamzo::Animations
