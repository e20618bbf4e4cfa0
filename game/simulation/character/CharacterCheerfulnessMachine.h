#pragma once

#include "engine/scene/Inject.h"
#include "engine/scene/StateMachine.h"
#include "game/simulation/character/AmountState.h"
#include "game/simulation/character/CharacterStates.h"
#include "game/ui/effects/UIOneShotEffect.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tamzo::Gameplay {

/// The character's cheerfulness: normal, deprived of sleep (the eyelids droop with the deficit) or
/// falling asleep where it stands (the screen goes dark and the character sleeps it off).
class CharacterCheerfulnessMachine : public Engine::StateMachine<CharacterStates::CheerfulnessState>
{
    Q_OBJECT
    QML_ELEMENT
    /// The drooping eyelids while deprived of sleep: `Play(amount)` and `Stop()`.
    Q_PROPERTY(QObject* fallAsleepEffect MEMBER _fallAsleepEffect REQUIRED)

public:
    using CheerfulnessState = CharacterStates::CheerfulnessState;

    class NormalState : public Engine::State<CharacterCheerfulnessMachine, CheerfulnessState>
    {
    public:
        using State::State;
    };
    using SleepDeprivationState = AmountState<CharacterCheerfulnessMachine, CheerfulnessState>;

    /// Plays the falling-asleep screen; at its middle the character falls asleep (`OnTransition`).
    class FallAsleepState : public Engine::State<CharacterCheerfulnessMachine, CheerfulnessState>
    {
    public:
        using State::State;
        void OnEnter() override;

        /// What happens at the middle of the screen effect; run once, then cleared.
        void SetOnTransition(std::function<void()> onTransition);

    private:
        void ReachMiddle();

        std::function<void()> _onTransition;
        /// The effect reached its middle before anything was given to run there (an effect that could
        /// not play calls its middle at once): what is given next runs at once.
        bool _middleReached = false;
    };

    explicit CharacterCheerfulnessMachine(QObject* parent = nullptr);
    ~CharacterCheerfulnessMachine() override;

    [[nodiscard]] SleepDeprivationState& SleepDeprivation() const
    {
        return *GetState<SleepDeprivationState>(CheerfulnessState::SLEEP_DEPRIVATION);
    }
    [[nodiscard]] FallAsleepState& FallAsleep() const
    {
        return *GetState<FallAsleepState>(CheerfulnessState::FALL_ASLEEP);
    }

    Engine::Inject<UI::UIOneShotEffect> _oneShotEffects {this, "oneShotEffects"};

private:
    QPointer<QObject> _fallAsleepEffect;
};

} // namespace tamzo::Gameplay
