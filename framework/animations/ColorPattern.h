/*
 * Holds what colouring patterns have in common: the colour states, the target and the blend
 * between them. Derived patterns add their own public entry points.
 */
#pragma once

#include "framework/animations/MovePattern.h"
#include "framework/animations/StateArray.h"
#include "framework/animations/TweenableColor.h"

#include <QQuickItem>

namespace tamzo::Animations {

/// The base of the colouring patterns: each state sets the colour of the pattern's target.
class ColorPattern : public MovePattern
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ColorPattern is the base of the colouring patterns")
    Q_PROPERTY(QQmlListProperty<tamzo::Animations::TweenableColor> tweenableFloatColors READ States)

public:
    using MovePattern::Initialize;
    using MovePattern::MovePattern;

    // Holds colours despite the name, which scenes also use as the property tweenableFloatColors.
    StateArray<TweenableColor> TweenableFloatColors;

    [[nodiscard]] int TweenableCount() const override { return TweenableFloatColors.Count(); }
    QQmlListProperty<TweenableColor> States() { return TweenableFloatColors.Property(this); }

protected:
    // Protected like Copy, so that a derived pattern such as ImagePattern offers both publicly
    // with its own type.
    void Initialize(QQuickItem* target, AdditionalSettings* settings);
    void Copy(const ColorPattern& pattern);
    void PerformMove(bool isInstantly, std::function<void()> onComplete) override;

private:
    QPointer<QQuickItem> _target;
};

} // namespace tamzo::Animations
