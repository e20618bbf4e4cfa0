/*
 * Sets one target height on every lid before playing, and sends the lids back to 0 on Stop.
 */
#include "game/ui/effects/UIFallAsleepEffect.h"

#include "framework/animations/LocalChangeablePattern.h"

namespace tamzo::UI {

void UIFallAsleepEffect::SetY(float y)
{
    for (auto* animation : _animations) {
        if (animation == nullptr || animation->GetPattern()->MoveingPlatformPosition.Count() == 0)
            continue;
        animation->GetPattern()->MoveingPlatformPosition.At(0)->PositionToGoLocal.setY(y);
    }
}

void UIFallAsleepEffect::Play(float amount)
{
    CancelPendingHide();
    // Amount 0.1 gives 0.4, 0.5 gives 1.0, and 1 or more gives 2.0.
    SetY(LidHeight(amount));
    PlayBase();
}

void UIFallAsleepEffect::Stop()
{
    // Replayed directly, since PlayBase skips a visible target.
    SetY(0.0F);
    for (auto* animation : _animations) {
        if (animation != nullptr)
            animation->Play();
    }
    StopWithDelay(DisableTime);
}

} // namespace tamzo::UI
