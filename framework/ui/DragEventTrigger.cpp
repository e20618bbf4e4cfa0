#include "framework/ui/DragEventTrigger.h"

#include "engine/scene/RectTransform.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace tamzo::UI {

DragEventTrigger::DragEventTrigger(QQuickItem* parent)
    : Widget(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

DragEventTrigger::~DragEventTrigger() = default;

void DragEventTrigger::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    _pressed = true;
    _pressedAt = event->scenePosition();
    _last = _pressedAt;
}

void DragEventTrigger::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!_pressed)
        return;
    _last = event->scenePosition();
    const QPointF world = Engine::RectTransform::SceneToWorld(_last, this);
    if (!_dragging) {
        if ((_last - _pressedAt).manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
            return;
        _dragging = true;
        // Once dragging, a scrolling list around it may not take the finger away.
        setKeepMouseGrab(true);
        emit draggingChanged();
        emit beginDragEvent(world);
    }
    emit dragEvent(world);
}

void DragEventTrigger::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    End(event->scenePosition());
}

void DragEventTrigger::mouseUngrabEvent()
{
    End(_last);
}

void DragEventTrigger::End(QPointF scene)
{
    _pressed = false;
    setKeepMouseGrab(false);
    if (!_dragging)
        return;
    _dragging = false;
    emit draggingChanged();
    emit endDragEvent(Engine::RectTransform::SceneToWorld(scene, this));
}

} // namespace tamzo::UI
