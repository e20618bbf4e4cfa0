#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Behaviour.h"
#include "framework/animations/TweenableAnimation.h"

#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace tamzo::UI {

/// A state effect of the character (a damage flash, the dying vignette, the falling-asleep overlay): it
/// plays exactly while its target is shown, and can hide itself after a delay, which a new play cancels.
class UIEffectBase : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("UIEffectBase is the base of the state effects")
    Q_PROPERTY(QQuickItem* target MEMBER Target REQUIRED)
    Q_PROPERTY(float disableTime MEMBER DisableTime)
    Q_PROPERTY(bool isPlaying READ IsPlaying NOTIFY playingChanged)

public:
    explicit UIEffectBase(QObject* parent = nullptr);

    [[nodiscard]] virtual std::vector<Animations::TweenableAnimation*> GetAnimations() const = 0;
    [[nodiscard]] bool IsPlaying() const { return Target && Target->isVisible(); }

    QPointer<QQuickItem> Target;
    float DisableTime = 1.0F;

signals:
    void playingChanged();

protected:
    void Start() override;
    /// Shows the target and plays every animation, unless it is already showing.
    void PlayBase();
    /// Hides the target after `delay` seconds of game time, unless a play comes first.
    void StopWithDelay(float delay);
    void StopBase();
    /// A new play keeps a showing effect on screen.
    void CancelPendingHide();

    Engine::Subscription CancellationTokenSource;
};

} // namespace tamzo::UI
