/*
 * Writes the strength into the first colour step as alpha, then plays toward it; Stop plays toward
 * alpha 0 before the delayed hide.
 */
#include "game/ui/effects/UIDyingEffect.h"

#include "framework/animations/ImagePattern.h"

#include <algorithm>

namespace tamzo::UI {

void UIDyingEffect::SetAlpha(float alpha)
{
    auto* animation = _animations.value(0);
    if (animation == nullptr || animation->GetPattern()->TweenableFloatColors.Count() == 0)
        return;
    QColor color = _baseColor;
    color.setAlphaF(alpha);
    animation->GetPattern()->TweenableFloatColors.At(0)->Value = color;
}

void UIDyingEffect::Play(float amount)
{
    CancelPendingHide();
    SetAlpha(std::clamp(amount, 0.2F, 1.0F));
    PlayBase();
}

void UIDyingEffect::Stop()
{
    SetAlpha(0.0F);
    // PlayBase would return early here because the target is still visible.
    if (auto* animation = _animations.value(0))
        animation->Play();
    StopWithDelay(DisableTime);
}

} // namespace tamzo::UI
