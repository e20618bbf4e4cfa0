#pragma once

#include "framework/animations/CanvasGroupAnimation.h"
#include "game/ui/effects/UIEffectBase.h"

#include <QColor>
#include <QList>
#include <QPointer>

namespace tamzo::UI {

/// A coloured vignette round the screen while a skill is at work.
class UIVignetteEffect : public UIEffectBase
{
    Q_OBJECT
    QML_ELEMENT
    /// A graphic with a `color`.
    Q_PROPERTY(QQuickItem* vignette MEMBER _vignette REQUIRED)
    /// Step 0 fades in; from step 1 on they fade out.
    Q_PROPERTY(QList<tamzo::Animations::CanvasGroupAnimation*> animations MEMBER _animations REQUIRED)
    Q_PROPERTY(QColor color MEMBER color)

public:
    using UIEffectBase::UIEffectBase;

    Q_INVOKABLE void Play(const QColor& colour);
    Q_INVOKABLE void Stop();
    [[nodiscard]] std::vector<Animations::TweenableAnimation*> GetAnimations() const override
    {
        return {_animations.begin(), _animations.end()};
    }

    QColor color;

private:
    QPointer<QQuickItem> _vignette;
    QList<Animations::CanvasGroupAnimation*> _animations;
};

} // namespace tamzo::UI
