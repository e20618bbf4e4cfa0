/*
 * Plays one ride from start to finish without a separate Stop: the wait for DisableTime begins at
 * once, then the panel closes and the effect ends.
 */
#include "game/ui/effects/UITaxiEffect.h"

#include "engine/core/FrameLoop.h"
#include "engine/scene/RectTransform.h"

namespace tamzo::UI {

void UITaxiEffect::Play(bool isInversed, Engine::Callback<> onMiddle, Engine::Callback<> onEnd)
{
    if (IsPlaying())
        return;
    if (_taxiRect)
        Engine::RectTransform(_taxiRect).SetLocalScale({isInversed ? -1.0F : 1.0F, 1.0F, 1.0F});
    PlayBase();
    if (_panelAnimator)
        _panelAnimator->Open(std::move(onMiddle));
    if (_taxiSound)
        _taxiSound->Play();
    // Held by the lifetime and not by CancellationTokenSource, so CancelPendingHide does not touch
    // it.
    GetLifetime().Add(Engine::FrameLoop::Current().After(
        DisableTime, Engine::Clock::Scaled, [this, onEnd = std::move(onEnd)] {
            auto finish = [this, onEnd] {
                // Runs before the hide, while the target is still shown.
                onEnd();
                StopBase();
            };
            if (_panelAnimator)
                _panelAnimator->Close(Engine::Callback<>(this, finish));
            else
                finish();
        }));
}

} // namespace tamzo::UI
