#pragma once

namespace tamzo::Engine {

/// One state of a state machine. The hooks are empty here; a state overrides what it needs.
class MachineState
{
public:
    MachineState() = default;
    virtual ~MachineState() = default;
    MachineState(const MachineState&) = delete;
    MachineState& operator=(const MachineState&) = delete;

    virtual void OnEnter() { }
    virtual void OnUpdate() { }
    virtual void OnFixedUpdate() { }
    virtual void OnExit() { }
};

} // namespace tamzo::Engine
