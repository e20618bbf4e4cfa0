/*
 * Ties an effect's state to its target's visibility: showing the target is playing, hiding it is
 * stopping. Derived effects cancel a pending hide, set up their steps and call PlayBase, then
 * leave by StopWithDelay.
 */
#include "game/ui/effects/UIEffectBase.h"

#include "engine/core/FrameLoop.h"

namespace tamzo::UI {

UIEffectBase::UIEffectBase(QObject* parent)
    : Behaviour(parent)
{ }

void UIEffectBase::Start()
{
    // IsPlaying reads the visibility, so its change signal has to come from there too.
    if (Target)
        connect(Target, &QQuickItem::visibleChanged, this, &UIEffectBase::playingChanged);
}

void UIEffectBase::PlayBase()
{
    // Animations of a showing effect are not restarted; derived classes replay them themselves
    // where needed.
    if (!Target || Target->isVisible())
        return;
    Target->setVisible(true);
    for (auto* animation : GetAnimations()) {
        if (animation != nullptr)
            animation->Play();
    }
}

void UIEffectBase::StopWithDelay(float delay)
{
    CancellationTokenSource = Engine::FrameLoop::Current().After(delay, Engine::Clock::Scaled, [this] {
        CancellationTokenSource.Dispose();
        StopBase();
    });
}

void UIEffectBase::StopBase()
{
    if (Target)
        Target->setVisible(false);
    for (auto* animation : GetAnimations()) {
        if (animation != nullptr)
            animation->Stop();
    }
}

void UIEffectBase::CancelPendingHide()
{
    if (IsPlaying())
        CancellationTokenSource.Dispose();
}

} // namespace tamzo::UI
