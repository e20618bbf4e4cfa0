#pragma once

#include "engine/core/Reactive.h"
#include "engine/scene/State.h"

#include <functional>
#include <memory>

namespace tamzo::Gameplay {

/// A machine state that drives a screen effect by an amount (0 at the edge of the state, 1 at the
/// difficulty's threshold): entering makes a new amount at 0 and plays the effect with every value of
/// it, leaving drops the amount and stops the effect.
template <typename TMachine, typename TEnum> class AmountState : public Engine::State<TMachine, TEnum>
{
public:
    using Play = std::function<void(float)>;
    using Stop = std::function<void()>;

    AmountState(TMachine& machine, TEnum value, Play play, Stop stop)
        : Engine::State<TMachine, TEnum>(machine, value)
        , _play(std::move(play))
        , _stop(std::move(stop))
    { }

    /// The effect's amount while the state lasts; none outside it.
    std::unique_ptr<Engine::ReactiveProperty<float>> Amount;

    void OnEnter() override
    {
        Amount = std::make_unique<Engine::ReactiveProperty<float>>(0.0F);
        _subscription = Amount->Connect([this](const float& amount) { _play(amount); });
    }
    void OnExit() override
    {
        _subscription.Dispose();
        Amount.reset();
        _stop();
    }

    /// Sets the amount when the state is entered (it has one); otherwise nothing.
    void SetAmount(float amount)
    {
        if (Amount)
            Amount->Set(amount);
    }

private:
    Play _play;
    Stop _stop;
    Engine::Subscription _subscription;
};

} // namespace tamzo::Gameplay
