#pragma once

#include "engine/scene/MachineState.h"

namespace tamzo::Engine {

/// A state that knows its machine and its value of the machine's state enumeration.
template <typename TMachine, typename TEnum> class State : public MachineState
{
public:
    State(TMachine& machine, TEnum value)
        : _machine(machine)
        , _value(value)
    { }

    [[nodiscard]] TMachine& Machine() const { return _machine; }
    [[nodiscard]] TEnum Value() const { return _value; }

private:
    TMachine& _machine;
    TEnum _value;
};

} // namespace tamzo::Engine
