#pragma once

#include "framework/animations/ImageAnimation.h"
#include "game/ui/effects/UIEffectBase.h"

#include <QColor>
#include <QList>

namespace tamzo::UI {

/// A red flash with a vignette when the character is hurt; the harder the blow, the stronger the tint.
class UIDamagedEffect : public UIEffectBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor damagedColor MEMBER _damagedColor REQUIRED)
    Q_PROPERTY(QColor vignetteColor MEMBER _vignetteColor REQUIRED)
    /// [0] the tint, [1] the vignette: each a pattern whose first colour step flashes in and second fades.
    Q_PROPERTY(QList<tamzo::Animations::ImageAnimation*> animations MEMBER _animations REQUIRED)

public:
    using UIEffectBase::UIEffectBase;

    Q_INVOKABLE void Play(float amount, float playTime);
    [[nodiscard]] std::vector<Animations::TweenableAnimation*> GetAnimations() const override
    {
        return {_animations.begin(), _animations.end()};
    }

private:
    QColor _damagedColor;
    QColor _vignetteColor;
    QList<Animations::ImageAnimation*> _animations;
};

} // namespace tamzo::UI
