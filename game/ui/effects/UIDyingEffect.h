#pragma once

#include "framework/animations/ImageAnimation.h"
#include "game/ui/effects/UIEffectBase.h"

#include <QColor>
#include <QList>

namespace tamzo::UI {

/// The dark vignette of a dying character, as strong as death is near.
class UIDyingEffect : public UIEffectBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor baseColor MEMBER _baseColor REQUIRED)
    /// [0] is driven: its first colour step is the vignette's strength.
    Q_PROPERTY(QList<tamzo::Animations::ImageAnimation*> animations MEMBER _animations REQUIRED)

public:
    using UIEffectBase::UIEffectBase;

    Q_INVOKABLE void Play(float amount);
    Q_INVOKABLE void Stop();
    [[nodiscard]] std::vector<Animations::TweenableAnimation*> GetAnimations() const override
    {
        return {_animations.begin(), _animations.end()};
    }

private:
    void SetAlpha(float alpha);

    QColor _baseColor;
    QList<Animations::ImageAnimation*> _animations;
};

} // namespace tamzo::UI
