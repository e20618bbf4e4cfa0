#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Behaviour.h"
#include "game/ui/pointer/UILineRendererAnimator.h"

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include <functional>

namespace tamzo::Gameplay {

/// The hold mini-game: the finger stays within a radius of where the hold began while a ring fills over
/// the hold's time; leaving the radius, or letting go, fails it.
class Holdable : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::UI::UILineRendererAnimator* lineRendererAnimator MEMBER _lineRendererAnimator REQUIRED)
    /// The hold circle; the hold is active while it is shown.
    Q_PROPERTY(QQuickItem* holdableRect MEMBER _holdableRect REQUIRED)
    Q_PROPERTY(bool isInitialized READ IsInitialized NOTIFY initializedChanged)
    Q_PROPERTY(bool isActive READ IsActive NOTIFY activeChanged)

public:
    explicit Holdable(QObject* parent = nullptr);

    /// The canvas through which pointer positions are read; until it is set, the pointer is ignored.
    Q_INVOKABLE void Initialize(QQuickItem* camera);
    Q_INVOKABLE void SetHoldable(float maxDistance, const QColor& color, float timeInSeconds);
    void SetHoldable(float maxDistance, const QColor& color, float timeInSeconds,
        Engine::Callback<> onComplete, Engine::Callback<> onFailed);
    /// Fails the running hold. Without one (none started, or it already completed) it does nothing, so a
    /// completed hold never also fails.
    Q_INVOKABLE void CancelHoldable();

    [[nodiscard]] bool IsInitialized() const { return !_camera.isNull(); }
    [[nodiscard]] bool IsActive() const { return _holdableRect && _holdableRect->isVisible(); }

signals:
    void initializedChanged();
    void activeChanged();

protected:
    void Start() override;

private:
    void OnPoint(QPointF world);
    void Complete();
    void Hide();

    QPointer<QQuickItem> _camera;
    QPointF _holdablePosition;
    QPointF _lastPointPosition;
    float _maxDistance = 0.0F;
    float _timeInSeconds = 1.0F;
    Engine::Callback<> _onComplete;
    Engine::Callback<> _onFailed;
    Engine::Subscription _token;
    bool _holding = false;
    QPointer<UI::UILineRendererAnimator> _lineRendererAnimator;
    QPointer<QQuickItem> _holdableRect;
};

} // namespace tamzo::Gameplay
