#pragma once

#include "engine/scene/StateMachineBase.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace tamzo::Engine {

/// The state-machine base typed by its state enumeration:
/// `class CharacterHealthMachine : public Engine::StateMachine<CharacterHealthMachine::HealthState>`.
template <typename TEnum> class StateMachine : public StateMachineBase
{
    static_assert(std::is_enum_v<TEnum>);

public:
    using StateEnum = TEnum;

    explicit StateMachine(QObject* parent = nullptr)
        : StateMachineBase(parent)
    { }

    using StateMachineBase::TransitionToState;

    [[nodiscard]] TEnum GetCurrentStateEnumValue() const
    {
        return static_cast<TEnum>(GetCurrentStateValue());
    }
    void TransitionToState(TEnum value) { StateMachineBase::TransitionToState(static_cast<int>(value)); }

    /// The state object of `value`, as its own class.
    template <typename TState> [[nodiscard]] TState* GetState(TEnum value) const
    {
        return static_cast<TState*>(StateAt(static_cast<int>(value)));
    }

protected:
    /// `SetStates(TEnum::NORMAL, std::make_unique<NormalState>(*this), ...)`, in enumeration order.
    template <typename... TStates> void Create(TEnum defaultState, std::unique_ptr<TStates>... states)
    {
        std::vector<std::unique_ptr<MachineState>> list;
        (list.push_back(std::move(states)), ...);
        SetStates(std::move(list), static_cast<int>(defaultState));
    }
};

} // namespace tamzo::Engine
