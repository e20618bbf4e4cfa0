#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/ui/ButtonEventTrigger.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>

namespace tamzo::UI {

/// A button of one picture whose colour says whether it can be pressed.
class UIIconButton : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::UI::ButtonEventTrigger* eventTrigger MEMBER EventTrigger REQUIRED)
    /// A graphic with a `color`.
    Q_PROPERTY(QQuickItem* image MEMBER Image REQUIRED)
    /// [0] when it can be pressed, [1] when not.
    Q_PROPERTY(QList<QColor> interactableColors MEMBER InteractableColors REQUIRED)

public:
    using Behaviour::Behaviour;
    Q_INVOKABLE virtual void SetInteractable(bool state);

    QPointer<ButtonEventTrigger> EventTrigger;
    QPointer<QQuickItem> Image;
    QList<QColor> InteractableColors;
};

} // namespace tamzo::UI
