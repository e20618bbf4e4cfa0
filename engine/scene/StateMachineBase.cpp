/*
 * Drives one current state object through enter, update and exit hooks, each behind a gate that a
 * subclass can override. SetStates must run before Start, or no state is entered, and SetTicking
 * before OnEnable, which reads its flags once. Every transition ends in UpdateState, which also
 * resolves the value -1.
 */
#include "engine/scene/StateMachineBase.h"

#include "engine/core/FrameLoop.h"

namespace tamzo::Engine {

StateMachineBase::StateMachineBase(QObject* parent)
    : Behaviour(parent)
{ }

StateMachineBase::~StateMachineBase() = default;

void StateMachineBase::SetStates(std::vector<std::unique_ptr<MachineState>> states, int defaultState)
{
    _states = std::move(states);
    _default = defaultState;
}

void StateMachineBase::SetTicking(bool everyFrame, bool everyFixedStep)
{
    _everyFrame = everyFrame;
    _everyFixedStep = everyFixedStep;
}

MachineState* StateMachineBase::StateAt(int value) const
{
    if (value < 0 || static_cast<std::size_t>(value) >= _states.size())
        return nullptr;
    return _states[static_cast<std::size_t>(value)].get();
}

MachineState* StateMachineBase::GetCurrentState() const
{
    return StateAt(_current);
}

void StateMachineBase::Start()
{
    Enter();
}

void StateMachineBase::Enter()
{
    if (!OnAnyStateEnter())
        return;
    if (auto* state = GetCurrentState())
        state->OnEnter();
}

void StateMachineBase::TransitionToState(int value)
{
    if (value == _current)
        return;
    // A gate that answers false withholds only the exit hook; the value still changes.
    if (_current >= 0 && OnAnyStateExit()) {
        if (auto* state = GetCurrentState())
            state->OnExit();
    }
    // Set before entering, so code called from the new state's OnEnter already finds that state
    // current.
    _current = value;
    UpdateState();
}

void StateMachineBase::UpdateState()
{
    if (_current == -1) {
        _current = _default;
        return;
    }
    Enter();
}

void StateMachineBase::OnEnable()
{
    auto& loop = FrameLoop::Current();
    if (_everyFrame) {
        // The state is looked up on each tick, so a transition takes effect without a new
        // subscription.
        _frame = loop.OnUpdate([this](double) {
            if (!OnAnyStateUpdate())
                return;
            if (auto* state = GetCurrentState())
                state->OnUpdate();
        });
    }
    if (_everyFixedStep) {
        _fixed = loop.OnFixedUpdate([this] {
            if (!OnAnyStateFixedUpdate())
                return;
            if (auto* state = GetCurrentState())
                state->OnFixedUpdate();
        });
    }
}

void StateMachineBase::OnDisable()
{
    _frame.Dispose();
    _fixed.Dispose();
}

} // namespace tamzo::Engine
