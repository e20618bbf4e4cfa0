/*
 * Declares a two-state machine whose starving state carries an amount; the owner requests the
 * transition and then sets the amount through Starving().
 */
#pragma once

#include "engine/scene/StateMachine.h"
#include "game/simulation/character/AmountState.h"
#include "game/simulation/character/CharacterStates.h"
#include "game/ui/effects/ParticlesEmissionAnimator.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Gameplay {

/// The character's satiety: normal or starving (crumbs fall, the more the hungrier the character was
/// when starving began).
class CharacterSatietyMachine : public Engine::StateMachine<CharacterStates::SatietyState>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::UI::ParticlesEmissionAnimator* starveParticles MEMBER _starveParticles REQUIRED)

public:
    using SatietyState = CharacterStates::SatietyState;

    class NormalState : public Engine::State<CharacterSatietyMachine, SatietyState>
    {
    public:
        using State::State;
    };
    using StarvingState = AmountState<CharacterSatietyMachine, SatietyState>;

    explicit CharacterSatietyMachine(QObject* parent = nullptr);

    // Dereferences the lookup directly, which relies on the constructor having registered a
    // StarvingState under STARVING.
    [[nodiscard]] StarvingState& Starving() const { return *GetState<StarvingState>(SatietyState::STARVING); }

private:
    // Not owned: the QPointer becomes null when the animator is destroyed.
    QPointer<UI::ParticlesEmissionAnimator> _starveParticles;
};

} // namespace tamzo::Gameplay
