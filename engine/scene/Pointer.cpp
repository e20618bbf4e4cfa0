/*
 * Turns a window's mouse and touch events into one pressed state and one world position, published
 * as press, move and release. The event filter reduces an event to a point and a flag, and Feed
 * compares the flag with the last one to find presses and releases.
 */
#include "engine/scene/Pointer.h"

#include "engine/scene/RectTransform.h"

#include <QMouseEvent>
#include <QTouchEvent>

namespace tamzo::Engine {

Pointer& Pointer::Shared()
{
    static Pointer pointer;
    return pointer;
}

void Pointer::Watch(QQuickWindow* window)
{
    if (_window == window)
        return;
    if (_window)
        _window->removeEventFilter(this);
    _window = window;
    if (window != nullptr)
        window->installEventFilter(this);
}

void Pointer::Feed(QPointF scene, bool pressed)
{
    const bool wasPressed = _pressed;
    // Position and state are both updated before anything is published, so listeners that read
    // them get the new values. A press goes out ahead of its move, a release after it.
    _world = RectTransform::SceneToWorld(scene, _window ? _window->contentItem() : nullptr);
    _pressed = pressed;
    if (pressed && !wasPressed)
        _pressedAt.OnNext(_world);
    _moved.OnNext(_world);
    if (!pressed && wasPressed)
        _releasedAt.OnNext(_world);
}

bool Pointer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Touch that Qt turned into mouse events is reported once, as touch.
        if (mouse->source() != Qt::MouseEventNotSynthesized)
            break;
        // Pressed means at least one button is held: letting go of the left button while the right
        // stays down is a move, not a release.
        Feed(mouse->scenePosition(), mouse->buttons() != Qt::NoButton);
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->points().isEmpty())
            break;
        // Only the first point in the event's list is followed, so a second finger beside it does
        // not move the pointer.
        const auto& point = touch->points().first();
        Feed(point.scenePosition(), event->type() != QEvent::TouchEnd);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tamzo::Engine
