#pragma once

#include "engine/core/Reactive.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickWindow>

namespace tamzo::Engine {

/// Where the finger (or the mouse) is, in world space, for the components that follow it rather than
/// receive it: a hold that must stay put, a tile being dragged, a dial being turned.
///
/// It watches the window's pointer events without taking them, so the controls under the finger still
/// get them. Every press and every move is a notification, in the order the window received them.
class Pointer : public QObject
{
    Q_OBJECT

public:
    static Pointer& Shared();

    /// Watches `window` (one at a time; the last one wins).
    void Watch(QQuickWindow* window);

    [[nodiscard]] QPointF WorldPosition() const { return _world; }
    [[nodiscard]] bool IsPressed() const { return _pressed; }

    /// The world position at every pointer notification.
    [[nodiscard]] const Subject<QPointF>& Moved() const { return _moved; }
    [[nodiscard]] const Subject<QPointF>& Pressed() const { return _pressedAt; }
    [[nodiscard]] const Subject<QPointF>& Released() const { return _releasedAt; }

    /// Feeds a position as the window would (window coordinates): for tests without a window.
    void Feed(QPointF scene, bool pressed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Pointer() = default;
    QPointer<QQuickWindow> _window;
    QPointF _world;
    bool _pressed = false;
    Subject<QPointF> _moved;
    Subject<QPointF> _pressedAt;
    Subject<QPointF> _releasedAt;
};

} // namespace tamzo::Engine
