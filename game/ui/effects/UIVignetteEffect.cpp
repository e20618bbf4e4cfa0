/*
 * Recolours the vignette even when it is already showing; Stop replays from step 1, skipping the
 * fade in, before the delayed hide.
 */
#include "game/ui/effects/UIVignetteEffect.h"

namespace tamzo::UI {

void UIVignetteEffect::Play(const QColor& colour)
{
    if (_vignette)
        _vignette->setProperty("color", colour);
    CancelPendingHide();
    PlayBase();
}

void UIVignetteEffect::Stop()
{
    for (auto* animation : _animations) {
        if (animation != nullptr)
            animation->PlayFrom(1);
    }
    StopWithDelay(DisableTime);
}

} // namespace tamzo::UI
