/*
 * Moves a target item after the pointer once the pointer has travelled far enough. SetDraggable
 * arms the drag, OnPoint measures the distance and then starts a per-frame Follow, and
 * DraggableStop ends it and reports where the pointer was. The state tells these steps apart, and
 * the last pointer position is what they share: pointer events write it, and the frame update
 * reads it, so the target keeps closing in even while the pointer rests.
 */
#include "game/ui/pointer/Draggable.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Tween.h"
#include "engine/scene/Pointer.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tamzo::UI {

namespace {
/// Rotation about the forward axis only: the spherical interpolation is the shorter way round.
double SlerpAngle(double from, double to, double t)
{
    // The remainder keeps the sign of the difference, so both corrections are needed. From 350 to
    // 10 the remainder is -340, which becomes +20, and half way is 360 rather than 180. The result
    // is not wrapped back into one turn.
    double delta = std::fmod(to - from, 360.0);
    if (delta > 180.0)
        delta -= 360.0;
    if (delta < -180.0)
        delta += 360.0;
    return from + delta * std::clamp(t, 0.0, 1.0);
}
} // namespace

Draggable::Draggable(QObject* parent)
    : Behaviour(parent)
{ }

// Presses go to the same handler as moves, so the stored position is already current when a drag
// is armed after a press.
void Draggable::Start()
{
    const auto& pointer = Engine::Pointer::Shared();
    pointer.Pressed().Subscribe(this, &Draggable::OnPoint);
    pointer.Moved().Subscribe(this, &Draggable::OnPoint);
}

// The item is only tested for null here: while it is unset or destroyed, OnPoint ignores the
// pointer.
void Draggable::Initialize(QQuickItem* camera)
{
    _camera = camera;
    emit initializedChanged();
}

void Draggable::SetState(State state)
{
    if (_state == state)
        return;
    _state = state;
    emit stateChanged();
}

void Draggable::SetDraggable(float distance, QQuickItem* target, QQuickItem* clampRect, MoveClamp clamp,
    Engine::Callback<> onDraggableStart)
{
    _distance = distance;
    _target = target;
    _draggableRect = clampRect;
    _onDraggableStart = std::move(onDraggableStart);
    _moveClamp = clamp;
    // The threshold is measured from the last position OnPoint stored, so the caller passes none.
    _startPosition = _lastPointPosition;
    SetState(State::Start);
}

void Draggable::OnPoint(QPointF world)
{
    if (!IsInitialized())
        return;
    // Stored in every state, because SetDraggable, Follow and DraggableStop all read it.
    _lastPointPosition = world;
    if (_state != State::Start)
        return;
    // Reaching the threshold exactly is not enough: with a distance of 10, an offset of (6, 8)
    // still waits.
    if (std::hypot(world.x() - _startPosition.x(), world.y() - _startPosition.y()) <= _distance)
        return;
    // The state changes before the callback, so the callback already sees a running drag and later
    // moves cannot start a second one.
    SetState(State::BeingDragged);
    _onDraggableStart();
    _lerpToPoint = Engine::FrameLoop::Current().OnUpdate([this](double dt) { Follow(dt); });
}

void Draggable::Follow(double dt)
{
    if (!_target)
        return;
    Engine::RectTransform target(_target);
    // The share of the remaining distance covered this frame. At 25 ms it is 0.025 * 20 = 0.5,
    // which the easing leaves at 0.5; from 50 ms on it is 1 and the target lands on the pointer.
    const float k = std::clamp(Engine::Evaluate(Engine::Ease::InOutSine,
                                   std::clamp(static_cast<float>(dt) * LERP_SPEED, 0.0F, 1.0F)),
        0.0F, 1.0F);
    const QPointF position = target.WorldPosition();
    double x = position.x() + k * (_lastPointPosition.x() - position.x());
    double y = position.y() + k * (_lastPointPosition.y() - position.y());
    if (_moveClamp == MoveClamp::Vertical)
        x = position.x();
    else if (_moveClamp == MoveClamp::Horizontal)
        y = position.y();

    // Keeps the target half its scaled size away from each edge. When it is larger than the bounds
    // the lower limit would pass the upper one, which std::clamp does not allow, so the inner min
    // lowers it. With bounds 0 to 100 and a half width of 60, both limits become 40.
    if (_draggableRect) {
        const QRectF own = target.Rect();
        const QPointF scale = target.WorldScale();
        const double halfWidth = own.width() * scale.x() / 2.0;
        const double halfHeight = own.height() * scale.y() / 2.0;
        const Engine::RectTransform bounds(_draggableRect);
        const QRectF rect = bounds.Rect();
        const QPointF min = bounds.LocalToWorld(rect.topLeft());
        const QPointF max = bounds.LocalToWorld(rect.bottomRight());
        x = std::clamp(x, std::min(min.x() + halfWidth, max.x() - halfWidth), max.x() - halfWidth);
        y = std::clamp(y, std::min(min.y() + halfHeight, max.y() - halfHeight), max.y() - halfHeight);
    }
    target.SetWorldPosition({x, y});

    // A slight tilt toward where the finger pulls, at most 10 degrees.
    QPointF direction = QPointF(x, y) - _lastPointPosition;
    const double length = std::hypot(direction.x(), direction.y());
    // A target already on the pointer has no direction. The zero vector gives angle 0, so the tilt
    // eases back to level instead of dividing by zero.
    direction = length < 1e-5 ? QPointF() : direction / length;
    const double angle = std::atan2(direction.y(), direction.x()) * 180.0 / std::numbers::pi;
    const double goal = angle * 10.0 / 180.0;
    const double t = dt * ROTATION_SPEED;
    const double current = target.LocalRotation();
    // The same share is applied twice, which softens the turn: at 25 ms t is 0.5, and the rotation
    // covers a quarter of the way to the goal.
    const double r = SlerpAngle(current, goal, t);
    target.SetLocalRotation(SlerpAngle(current, r, t));
}

// Levels the target but leaves it where it was dragged. The callback receives the pointer's
// position, not the target's, and runs after the state is back to None, so it may arm a new drag.
void Draggable::DraggableStop(const Engine::Callback<QPointF>& onDraggableStoped)
{
    if (_target)
        Engine::RectTransform(_target).SetLocalRotation(0.0);
    if (_state == State::BeingDragged)
        _lerpToPoint.Dispose();
    SetState(State::None);
    onDraggableStoped(_lastPointPosition);
}

} // namespace tamzo::UI
