#pragma once

#include "framework/animations/LocalChangeableAnimation.h"
#include "game/ui/effects/UIEffectBase.h"

#include <QList>

namespace tamzo::UI {

/// Eyelids closing over the screen of a character short of sleep: the sleepier, the further they close.
class UIFallAsleepEffect : public UIEffectBase
{
    Q_OBJECT
    QML_ELEMENT
    /// Each moves its lid to the local y of its first step.
    Q_PROPERTY(QList<tamzo::Animations::LocalChangeableAnimation*> animations MEMBER _animations REQUIRED)

public:
    using UIEffectBase::UIEffectBase;

    Q_INVOKABLE void Play(float amount);
    Q_INVOKABLE void Stop();
    [[nodiscard]] std::vector<Animations::TweenableAnimation*> GetAnimations() const override
    {
        return {_animations.begin(), _animations.end()};
    }
    /// The local y that `Play(amount)` gives the first step of every animation.
    [[nodiscard]] static float LidHeight(float amount)
    {
        return amount < 0.2F ? 0.4F : 2.0F * std::min(amount, 1.0F);
    }

private:
    void SetY(float y);

    QList<Animations::LocalChangeableAnimation*> _animations;
};

} // namespace tamzo::UI
