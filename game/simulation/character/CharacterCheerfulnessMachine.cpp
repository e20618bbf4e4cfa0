/*
 * Builds the three cheerfulness states and runs the handshake of falling asleep, where the screen
 * effect's middle and the action to run there may arrive in either order.
 */
#include "game/simulation/character/CharacterCheerfulnessMachine.h"

#include "game/simulation/character/OneShotFlash.h"
#include "game/simulation/character/SceneEffect.h"

namespace tamzo::Gameplay {

CharacterCheerfulnessMachine::CharacterCheerfulnessMachine(QObject* parent)
    : StateMachine(parent)
{
    // The lambdas read _fallAsleepEffect when they are called, so the property can be set after
    // construction.
    Create(CheerfulnessState::NORMAL, std::make_unique<NormalState>(*this, CheerfulnessState::NORMAL),
        std::make_unique<SleepDeprivationState>(
            *this, CheerfulnessState::SLEEP_DEPRIVATION,
            [this](float amount) { SceneEffect::Play(_fallAsleepEffect, amount); },
            [this] { SceneEffect::Stop(_fallAsleepEffect); }),
        std::make_unique<FallAsleepState>(*this, CheerfulnessState::FALL_ASLEEP));
}

CharacterCheerfulnessMachine::~CharacterCheerfulnessMachine() = default;

void CharacterCheerfulnessMachine::FallAsleepState::OnEnter()
{
    // Cleared before playing, because Play may reach the middle at once and set the flag again.
    _middleReached = false;
    OneShotFlash::Play(Machine(), Machine()._oneShotEffects.get(),
        UI::UIOneShotEffect::OneShotEffect::FallAsleep, nullptr, [this] { ReachMiddle(); });
}

void CharacterCheerfulnessMachine::FallAsleepState::SetOnTransition(std::function<void()> onTransition)
{
    _onTransition = std::move(onTransition);
    if (_middleReached) {
        _middleReached = false;
        ReachMiddle();
    }
}

void CharacterCheerfulnessMachine::FallAsleepState::ReachMiddle()
{
    if (!_onTransition) {
        _middleReached = true;
        return;
    }
    // The member is emptied before the call, so the action runs once and may itself set a new one.
    auto onTransition = std::exchange(_onTransition, nullptr);
    onTransition();
}

} // namespace tamzo::Gameplay
