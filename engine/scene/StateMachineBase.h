#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/MachineState.h"

#include <memory>
#include <vector>

namespace tamzo::Engine {

/// A finite-state machine as a scene component: one state object for each value of the machine's
/// enumeration, the current one entered, updated and exited.
///
/// The current value starts at 0; when the component starts, state 0 is entered. A transition runs the
/// old state's exit, changes the value and enters the new state, all inside the call, so a caller that
/// reads the state right after it finds the new state entered. The four gates answer true here; a
/// machine overrides them to act on every change or to withhold a state's hook.
///
/// Per-frame and fixed-step hooks run only for a machine that asks for them (`SetTicking`), so a machine
/// with nothing to do each frame does not keep the frame loop awake.
class StateMachineBase : public Behaviour
{
    Q_OBJECT

public:
    explicit StateMachineBase(QObject* parent = nullptr);
    ~StateMachineBase() override;

    /// Moves to state `value`; nothing when it is the current one.
    void TransitionToState(int value);
    /// Re-enters the current state (or, from -1, takes the default state without entering it).
    void UpdateState();

    [[nodiscard]] int GetCurrentStateValue() const { return _current; }
    [[nodiscard]] MachineState* GetCurrentState() const;
    [[nodiscard]] MachineState* StateAt(int value) const;

protected:
    /// Hands over the states, indexed by their enumeration value, and the default one.
    void SetStates(std::vector<std::unique_ptr<MachineState>> states, int defaultState);
    void SetTicking(bool everyFrame, bool everyFixedStep);

    virtual bool OnAnyStateEnter() { return true; }
    virtual bool OnAnyStateUpdate() { return true; }
    virtual bool OnAnyStateFixedUpdate() { return true; }
    virtual bool OnAnyStateExit() { return true; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Enter();

    std::vector<std::unique_ptr<MachineState>> _states;
    int _default = 0;
    int _current = 0;
    bool _everyFrame = false;
    bool _everyFixedStep = false;
    Subscription _frame;
    Subscription _fixed;
};

} // namespace tamzo::Engine
