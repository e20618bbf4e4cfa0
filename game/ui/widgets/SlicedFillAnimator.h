#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/FilledImage.h"
#include "framework/animations/Motion.h"

#include <QPointer>

namespace tamzo::UI {

/// Eases a filled picture (a bar, a battery) to a new fill over a second.
class SlicedFillAnimator : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Engine::FilledImage* image MEMBER _image REQUIRED)

public:
    using Behaviour::Behaviour;
    Q_INVOKABLE void SetAmount(float fill);

private:
    Animations::Motion _motion;
    QPointer<Engine::FilledImage> _image;
};

} // namespace tamzo::UI
