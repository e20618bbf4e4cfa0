#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/Lifetime.h"
#include "game/ui/effects/UIOneShotEffect.h"

#include <functional>
#include <memory>

namespace tamzo::Gameplay {

/// Plays a one-shot flash for a rule that goes on after it (falling asleep, the end of a skill check,
/// a sleep). Its middle and its end run once each, in that order, and at the latest `LIMIT_SECONDS` of
/// scaled time after the start: also when the scene has no flash to play, when the flash lacks its steps,
/// or when it never reports. The pause menu holds the limit as it holds the flash.
class OneShotFlash
{
public:
    static constexpr double LIMIT_SECONDS = 6.0;

    template <typename Owner>
    static void Play(Owner&& owner, UI::UIOneShotEffect* effects, UI::UIOneShotEffect::OneShotEffect effect,
        std::function<void()> onEnd, std::function<void()> onMiddle = nullptr)
    {
        auto state = std::make_shared<State>(State {std::move(onMiddle), std::move(onEnd)});
        auto& lifetime = Engine::LifetimeOf(owner);
        if (!effects) {
            state->End();
            return;
        }
        lifetime.Add(Engine::FrameLoop::Current().After(
            LIMIT_SECONDS, Engine::Clock::Scaled, [state] { state->End(); }));
        effects->Play(effect, Engine::Callback<>(lifetime, [state] { state->End(); }),
            Engine::Callback<>(lifetime, [state] { state->Middle(); }));
    }

private:
    struct State
    {
        std::function<void()> onMiddle;
        std::function<void()> onEnd;
        bool middleDone = false;
        bool endDone = false;

        void Middle()
        {
            if (middleDone)
                return;
            middleDone = true;
            if (onMiddle)
                onMiddle();
        }
        void End()
        {
            Middle();
            if (endDone)
                return;
            endDone = true;
            if (onEnd)
                onEnd();
        }
    };
};

} // namespace tamzo::Gameplay
