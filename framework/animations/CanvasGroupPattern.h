/*
 * Declares a pattern whose states are opacities. Initialize ties it to an item, and PerformMove
 * then fades that item to the state picked by CurrentStateId.
 */
#pragma once

#include "framework/animations/MovePattern.h"
#include "framework/animations/StateArray.h"
#include "framework/animations/TweenableFloat.h"

#include <QQuickItem>

namespace tamzo::Animations {

/// Fades an item: each state sets its opacity.
class CanvasGroupPattern : public MovePattern
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<tamzo::Animations::TweenableFloat> tweenableFloatPosition READ States)

public:
    using MovePattern::MovePattern;

    StateArray<TweenableFloat> TweenableFloatPosition;

    using MovePattern::Initialize;
    // Would hide the base Initialize() without the using-declaration above.
    void Initialize(QQuickItem* target, AdditionalSettings* settings);
    void Copy(const CanvasGroupPattern& pattern);
    // Tells the base class how many states there are, since it does not know their type.
    [[nodiscard]] int TweenableCount() const override { return TweenableFloatPosition.Count(); }

    QQmlListProperty<TweenableFloat> States() { return TweenableFloatPosition.Property(this); }

protected:
    void PerformMove(bool isInstantly, std::function<void()> onComplete) override;

private:
    // Guarded pointer: PerformMove does nothing once the item is gone.
    QPointer<QQuickItem> _target;
    float _startValue = 1.0F;
};

} // namespace tamzo::Animations
