/*
 * Tints both pictures by the strength of the blow, fits their two steps to the play time and hides
 * the target when it is over. While the target already shows, PlayBase returns early, so a new
 * blow only changes the steps and postpones the hide.
 */
#include "game/ui/effects/UIDamagedEffect.h"

#include "framework/animations/ImagePattern.h"

#include <algorithm>

namespace tamzo::UI {

namespace {
void Shape(Animations::ImageAnimation* animation, QColor color, float alpha, float playTime)
{
    if (animation == nullptr)
        return;
    auto& steps = animation->GetPattern()->TweenableFloatColors;
    if (steps.Count() < 2)
        return;
    color.setAlphaF(alpha);
    steps.At(0)->Value = color;
    // A playTime of 3 gives 1 second here and 2 for the second step.
    steps.At(0)->Duration = playTime / 3.0F;
    steps.At(1)->Duration = playTime / 1.5F;
}
} // namespace

void UIDamagedEffect::Play(float amount, float playTime)
{
    const float a = std::clamp(amount, 0.2F, 1.0F);
    CancelPendingHide();
    DisableTime = playTime;
    Shape(_animations.value(0), _damagedColor, a, playTime);
    Shape(_animations.value(1), _vignetteColor, a, playTime);
    PlayBase();
    StopWithDelay(DisableTime);
}

} // namespace tamzo::UI
