/*
 * Runs the death screen from the panel's Open callback, not through PlayBase: the target and its
 * animations start there. Stop waits DisableTime, closes the panel and only then lets StopBase
 * hide the target, so IsPlaying stays true and further plays are ignored until the screen is gone.
 */
#include "game/ui/effects/UIDeathEffect.h"

#include "engine/core/FrameLoop.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/Texts.h"

namespace tamzo::UI {

void UIDeathEffect::Play(bool canRevive)
{
    if (IsPlaying())
        return;
    if (_reviveButton)
        _reviveButton->setVisible(canRevive);
    // Full strength: both colours at alpha 1, with steps of 1 and 2 seconds.
    if (_damagedEffect)
        _damagedEffect->Play(1.0F, 3.0F);
    if (_panelAnimator) {
        _panelAnimator->Open(Engine::Callback<>(this, [this] {
            if (Target)
                Target->setVisible(true);
            for (auto* animation : GetAnimations()) {
                if (animation != nullptr)
                    animation->Play();
            }
        }));
    }
    if (_centerText)
        _centerText->Play(CenterText::AnimationType::ScaleSmoothNoHide, UI::Text(_deadString), false, {});
}

void UIDeathEffect::Stop()
{
    if (_centerText)
        _centerText->Close();
    GetLifetime().Add(Engine::FrameLoop::Current().After(DisableTime, Engine::Clock::Scaled, [this] {
        if (_panelAnimator)
            _panelAnimator->Close(Engine::Callback<>(this, [this] { StopBase(); }));
        else
            StopBase();
    }));
}

// Closes just the word; the panel and the target stay as they are.
void UIDeathEffect::Clear()
{
    if (_centerText)
        _centerText->Close();
}

} // namespace tamzo::UI
