/*
 * Plays a flash as two chained fades, with the caller's middle between them and its end after the
 * second. The shared _pending names the flash that owns the fade: each fade callback compares
 * itself with it and does nothing once a newer flash has taken over.
 */
#include "game/ui/effects/UIOneShotEffect.h"

#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/Texts.h"

namespace tamzo::UI {

UIOneShotEffect::UIOneShotEffect(QObject* parent)
    : Behaviour(parent)
{ }

// Several effects share a list: a purchase uses the green steps and a warning the yellow ones. A
// value outside the enum gives null, which Play refuses.
const QList<FadeTransitionConfigSO*>* UIOneShotEffect::Steps(OneShotEffect effect) const
{
    switch (effect) {
    case OneShotEffect::Purchased:
    case OneShotEffect::BlinkGreen:
        return &_blinkGreen;
    case OneShotEffect::BlinkRed:
        return &_blinkRed;
    case OneShotEffect::BlinkYellow:
    case OneShotEffect::Warning:
        return &_blinkYellow;
    case OneShotEffect::FallAsleep:
        return &_fallAsleep;
    case OneShotEffect::FastSleep:
        return &_fastSleep;
    }
    return nullptr;
}

void UIOneShotEffect::FinishReplaced()
{
    // Taken out first: the callbacks may start another flash.
    auto pending = std::exchange(_pending, nullptr);
    if (!pending)
        return;
    if (!pending->middleDone) {
        pending->middleDone = true;
        pending->onMiddle();
    }
    pending->onEnd();
}

void UIOneShotEffect::Play(OneShotEffect effect, Engine::Callback<> onEnd, Engine::Callback<> onMiddle)
{
    const auto* steps = Steps(effect);
    // Checked before FinishReplaced, so a refused call leaves the running flash and its callbacks
    // alone.
    if (steps == nullptr || steps->size() < 2 || !_fadeTransition)
        return;
    FinishReplaced();

    auto pending = std::make_shared<Pending>(Pending {std::move(onMiddle), std::move(onEnd), false});
    _pending = pending;
    FadeTransitionConfigSO* second = (*steps)[1];
    // The fade's callbacks hold the record weakly, so they do not keep a replaced flash's
    // callbacks alive.
    std::weak_ptr<Pending> weak = pending;
    _fadeTransition->PlayTransition((*steps)[0],
        Engine::Callback<>(this,
            [this, weak, second] {
                auto pending = weak.lock();
                if (!pending || pending != _pending)
                    return;
                // Set before the call: if the middle starts another flash, FinishReplaced then
                // runs only the end and not the middle a second time.
                pending->middleDone = true;
                pending->onMiddle();
                if (pending != _pending)
                    return; // the middle started another flash, which ran this one's end already
                _fadeTransition->PlayTransition(second,
                    Engine::Callback<>(this,
                        [this, weak] {
                            auto pending = weak.lock();
                            if (!pending || pending != _pending)
                                return;
                            // Cleared first, so a flash started from onEnd finds nothing to finish
                            // and this end runs once.
                            _pending = nullptr;
                            pending->onEnd();
                        }),
                    false);
            }),
        false);

    if (effect == OneShotEffect::Purchased && _centerText)
        _centerText->Play(CenterText::AnimationType::ScaleJump, UI::Text(_itemBuyedString), true, {});
    else if (effect == OneShotEffect::Warning && _centerText)
        _centerText->Play(CenterText::AnimationType::ScaleJump, QStringLiteral("!"), true, {});
}

} // namespace tamzo::UI
