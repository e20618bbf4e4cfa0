#pragma once

#include <QObject>

namespace tamzo::Gameplay {

/// The states of the character's three machines, declared apart so that each machine can be typed by
/// its own enumeration (`CharacterHealthMachine::HealthState` and the others are aliases of these).
class CharacterStates
{
    Q_GADGET

public:
    enum class HealthState
    {
        NORMAL = 0,
        DYING = 1,
        DEAD = 2,
    };
    Q_ENUM(HealthState)

    enum class SatietyState
    {
        NORMAL = 0,
        STARVING = 1,
    };
    Q_ENUM(SatietyState)

    enum class CheerfulnessState
    {
        NORMAL = 0,
        SLEEP_DEPRIVATION = 1,
        FALL_ASLEEP = 2,
    };
    Q_ENUM(CheerfulnessState)
};

} // namespace tamzo::Gameplay
