#pragma once

#include "framework/animations/MovePattern.h"
#include "framework/animations/StateArray.h"
#include "framework/animations/TweenableColor.h"
#include <QQuickItem>

namespace tamzo::Animations {

/// Colours a picture or a shape: each state sets its colour.
class ImagePattern : public MovePattern
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<tamzo::Animations::TweenableColor> tweenableFloatColors READ States)

public:
    using MovePattern::MovePattern;

    StateArray<TweenableColor> TweenableFloatColors;

    using MovePattern::Initialize;
    void Initialize(QQuickItem* target, AdditionalSettings* settings);
    void Copy(const ImagePattern& pattern);
    [[nodiscard]] int TweenableCount() const override { return TweenableFloatColors.Count(); }

    QQmlListProperty<TweenableColor> States() { return TweenableFloatColors.Property(this); }

protected:
    void PerformMove(bool isInstantly, std::function<void()> onComplete) override;

private:
    QPointer<QQuickItem> _target;
};

} // namespace tamzo::Animations
