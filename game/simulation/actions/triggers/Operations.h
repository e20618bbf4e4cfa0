#pragma once

#include "engine/scene/Behaviour.h"

#include <QtQml/qqmlregistration.h>

namespace tamzo::Gameplay {

/// Carries the kinds of operation that scenes choose between: setting a value or adding to it.
class Operations : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Operation
    {
        Set = 0,
        Arithmetic = 1,
    };
    Q_ENUM(Operation)

    using Engine::Behaviour::Behaviour;
};

} // namespace tamzo::Gameplay
