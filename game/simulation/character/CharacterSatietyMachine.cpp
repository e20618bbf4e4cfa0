/*
 * Builds the satiety states and connects starving to the crumb particles.
 */
#include "game/simulation/character/CharacterSatietyMachine.h"

namespace tamzo::Gameplay {

CharacterSatietyMachine::CharacterSatietyMachine(QObject* parent)
    : StateMachine(parent)
{
    Create(SatietyState::NORMAL, std::make_unique<NormalState>(*this, SatietyState::NORMAL),
        std::make_unique<StarvingState>(
            *this, SatietyState::STARVING,
            [this](float amount) {
                // The pointer is tested at each call, because the particles are assigned after
                // construction and may be destroyed before the machine.
                if (_starveParticles)
                    _starveParticles->Play(amount);
            },
            [this] {
                if (_starveParticles)
                    _starveParticles->Stop();
            }));
}

} // namespace tamzo::Gameplay
