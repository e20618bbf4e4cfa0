#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Behaviour.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

namespace tamzo::UI {

/// The drag mini-game: once the finger has moved a threshold away from where the drag began, the target
/// follows it smoothly, on one axis if asked and inside a bounding rectangle, tilting a little as it goes.
class Draggable : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isInitialized READ IsInitialized NOTIFY initializedChanged)
    Q_PROPERTY(tamzo::UI::Draggable::State state READ GetState NOTIFY stateChanged)

public:
    static constexpr float LERP_SPEED = 20.0F;
    static constexpr float ROTATION_SPEED = 20.0F;

    enum class State
    {
        None = 0,
        Start = 1,
        BeingDragged = 2
    };
    Q_ENUM(State)
    enum class MoveClamp
    {
        Free = 0,
        Horizontal = 1,
        Vertical = 2
    };
    Q_ENUM(MoveClamp)

    explicit Draggable(QObject* parent = nullptr);

    Q_INVOKABLE void Initialize(QQuickItem* camera);
    void SetDraggable(float distance, QQuickItem* target, QQuickItem* clampRect, MoveClamp clamp,
        Engine::Callback<> onDraggableStart);
    void DraggableStop(const Engine::Callback<QPointF>& onDraggableStoped);

    [[nodiscard]] bool IsInitialized() const { return !_camera.isNull(); }
    [[nodiscard]] State GetState() const { return _state; }

signals:
    void initializedChanged();
    void stateChanged();

protected:
    void Start() override;

private:
    void OnPoint(QPointF world);
    void Follow(double dt);
    void SetState(State state);

    State _state = State::None;
    MoveClamp _moveClamp = MoveClamp::Free;
    float _distance = 0.0F;
    QPointer<QQuickItem> _camera;
    QPointF _startPosition;
    QPointF _lastPointPosition;
    Engine::Callback<> _onDraggableStart;
    Engine::Subscription _lerpToPoint;
    QPointer<QQuickItem> _target;
    QPointer<QQuickItem> _draggableRect;
};

} // namespace tamzo::UI
