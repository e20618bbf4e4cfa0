#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/ui/pointer/Draggable.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Gameplay {

/// Arms the shared drag for its target, and ends it with the drop position: a second start while a
/// drag runs ends that drag.
class DraggableTrigger : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float distance MEMBER _distance)
    Q_PROPERTY(QQuickItem* target MEMBER Target REQUIRED)
    Q_PROPERTY(QQuickItem* clampRect MEMBER ClampRect REQUIRED)
    Q_PROPERTY(tamzo::UI::Draggable::MoveClamp clamp MEMBER Clamp)
    Q_PROPERTY(bool isBeingDragged READ IsBeingDragged NOTIFY isBeingDraggedChanged)

public:
    using Engine::Behaviour::Behaviour;

    Q_INVOKABLE void Trigger(bool state);

    [[nodiscard]] bool IsBeingDragged() const { return _isBeingDragged; }

    Engine::Inject<UI::Draggable> Draggable {this, "draggable"};
    QPointer<QQuickItem> Target;
    QPointer<QQuickItem> ClampRect;
    UI::Draggable::MoveClamp Clamp = UI::Draggable::MoveClamp::Free;

signals:
    void draggableStart();
    void draggableDrop(QPointF position);
    void isBeingDraggedChanged();

private:
    void SetBeingDragged(bool state);

    float _distance = 0.0F;
    bool _isBeingDragged = false;
};

} // namespace tamzo::Gameplay
