#pragma once

#include "engine/scene/Widget.h"

#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace tamzo::UI {

/// Turns a drag that starts on its area into scene events, each with the finger's world position: the
/// drag begins once the finger has moved the platform's drag distance, goes on with every move, and ends
/// at the release. `interactable` is kept for scenes but not consulted.
class DragEventTrigger : public Engine::Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactable MEMBER _interactable NOTIFY interactableChanged)
    Q_PROPERTY(bool dragging READ Dragging NOTIFY draggingChanged)

public:
    explicit DragEventTrigger(QQuickItem* parent = nullptr);
    ~DragEventTrigger() override;

    [[nodiscard]] bool Dragging() const { return _dragging; }

signals:
    void beginDragEvent(QPointF position);
    void dragEvent(QPointF position);
    void endDragEvent(QPointF position);
    void interactableChanged();
    void draggingChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void End(QPointF scene);

    bool _interactable = false;
    bool _pressed = false;
    bool _dragging = false;
    QPointF _pressedAt;
    QPointF _last;
};

} // namespace tamzo::UI
