/*
 * Runs a timed hold around the last pointer position. SetHoldable shows the circle, queues the
 * ring's animation and schedules Complete, while OnPoint cancels the hold when the pointer strays
 * too far. Completing and cancelling both clear the holding flag before their callback, so one
 * hold reports one outcome.
 */
#include "game/ui/pointer/Holdable.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/scene/Pointer.h"
#include "engine/scene/RectTransform.h"
#include "framework/addons/Extensions.h"

#include <cmath>

namespace tamzo::Gameplay {

using UI::UILineRendererAnimator;

Holdable::Holdable(QObject* parent)
    : Behaviour(parent)
{ }

void Holdable::Start()
{
    const auto& pointer = Engine::Pointer::Shared();
    pointer.Pressed().Subscribe(this, &Holdable::OnPoint);
    pointer.Moved().Subscribe(this, &Holdable::OnPoint);
    // IsActive reads the circle's visibility, so the circle's own signal serves as the
    // notification for it.
    if (_holdableRect)
        connect(_holdableRect, &QQuickItem::visibleChanged, this, &Holdable::activeChanged);
}

void Holdable::Initialize(QQuickItem* camera)
{
    _camera = camera;
    emit initializedChanged();
}

void Holdable::SetHoldable(float maxDistance, const QColor& color, float timeInSeconds)
{
    SetHoldable(maxDistance, color, timeInSeconds, {}, {});
}

void Holdable::SetHoldable(float maxDistance, const QColor& color, float timeInSeconds,
    Engine::Callback<> onComplete, Engine::Callback<> onFailed)
{
    // While the circle is shown a new request is dropped together with its callbacks, and the
    // running hold goes on.
    if (IsActive() || !_holdableRect)
        return;
    _token.Dispose();

    _holdableRect->setVisible(true);
    _onComplete = std::move(onComplete);
    _onFailed = std::move(onFailed);
    _maxDistance = maxDistance;
    _timeInSeconds = timeInSeconds;
    _holdablePosition = _lastPointPosition;
    // The square is wider than the allowed circle: a distance of 40 gives a side of 100, so the
    // limit lies 10 inside each edge.
    const qreal side = 2.5 * maxDistance;
    _holdableRect->setSize({side, side});
    Engine::RectTransform(_holdableRect).SetWorldPosition(_holdablePosition);

    if (_lineRendererAnimator) {
        const auto ring = Addons::Extensions::FromQColor(color);
        // The redraw drops steps left from an earlier hold. The zero-length step then empties a
        // ring that hold had filled, and the second step fills it in the time the hold takes.
        _lineRendererAnimator->ReDraw(UILineRendererAnimator::DrawMode::Circle);
        _lineRendererAnimator->Animate(0.0F, ring, 0.0F);
        _lineRendererAnimator->Animate(1.0F, ring, timeInSeconds);
    }
    _holding = true;
    _token = Engine::FrameLoop::Current().After(timeInSeconds, Engine::Clock::Scaled, [this] { Complete(); });
}

void Holdable::Complete()
{
    // Over before anyone hears of it: a release inside the callback must not fail it as well.
    _holding = false;
    // The circle is hidden only after the callback, so a SetHoldable made inside it while the
    // circle still shows is ignored.
    _onComplete();
    Engine::Log::Info("onComplete.");
    Hide();
}

void Holdable::CancelHoldable()
{
    if (!_holding)
        return;
    _holding = false;
    // Without this the timer would still run Complete on a hold that has failed.
    _token.Dispose();
    Engine::Log::Info("Holdable was cancelled.");
    if (_lineRendererAnimator)
        _lineRendererAnimator->Stop();
    _onFailed();
    Hide();
}

void Holdable::Hide()
{
    if (_holdableRect)
        _holdableRect->setVisible(false);
}

void Holdable::OnPoint(QPointF world)
{
    if (!IsInitialized())
        return;
    _lastPointPosition = world;
    if (!IsActive() || !_holding)
        return;
    // Both points are taken into the circle's own space, so the distance limit scales with the
    // circle. If it is drawn at twice its size, a drift of 60 in world units counts as 30.
    const Engine::RectTransform circle(_holdableRect);
    const QPointF a = circle.WorldToLocal(_holdablePosition);
    const QPointF b = circle.WorldToLocal(_lastPointPosition);
    if (std::hypot(a.x() - b.x(), a.y() - b.y()) > _maxDistance)
        CancelHoldable();
}

} // namespace tamzo::Gameplay
