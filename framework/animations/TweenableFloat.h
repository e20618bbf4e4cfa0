#pragma once

#include "framework/animations/TweenableValue.h"

namespace tamzo::Animations {

/// A state that sets a number: an alpha.
class TweenableFloat : public TweenableValue
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float value MEMBER Value NOTIFY changed)

public:
    using TweenableValue::TweenableValue;
    float Value = 0.0F;
};

} // namespace tamzo::Animations
