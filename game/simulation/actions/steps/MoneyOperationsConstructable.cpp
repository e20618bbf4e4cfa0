/*
 * Changes the player's money by a fixed amount plus computed bonuses. GetSummary adds these up,
 * and Trigger applies that total after checking that a payment is affordable.
 */
#include "game/simulation/actions/steps/MoneyOperationsConstructable.h"

#include "engine/core/Rounding.h"
#include "game/model/character/Player.h"
#include "game/model/character/Saturating.h"

#include <cstdint>

namespace tamzo::Gameplay {

void MoneyOperationsConstructable::Build(GameTriggersConstructor* constructor, int value,
    GameTriggersConstructor* onFailSequence, std::vector<ConstructableAddition> additions)
{
    SetConstructor(constructor);
    _value = value;
    _onFailSequence = onFailSequence;
    _additions = std::move(additions);
}

Constructable::TriggerSummary MoneyOperationsConstructable::GetSummary()
{
    TriggerSummary summary;
    summary.MoneyValue = _value;
    // Each bonus is rounded before it is added, so two bonuses of 1.4 give 1 + 1 = 2, not 3.
    for (const auto& addition : _additions)
        summary.MoneyValue = Saturating::Add(summary.MoneyValue,
            Saturating::Truncate(Engine::RoundToEven(addition.GetValue(GetPlayer(), GetWorld()))));
    return summary;
}

Engine::Task<bool> MoneyOperationsConstructable::Trigger()
{
    // The comparison below is done in 64 bits because negating the lowest int would overflow.
    auto& money = GetPlayer().Money;
    // Only the fixed amount decides whether the character can pay; bonus terms never make up a shortfall.
    if (_value < 0 && static_cast<std::int64_t>(money.Value()) < -static_cast<std::int64_t>(_value)) {
        if (_onFailSequence)
            _onFailSequence->Trigger();
        co_return false;
    }
    // With a value of -50 and a bonus of 10, a player holding 60 ends with 20, while one holding
    // 45 was already refused above.
    money.Set(Saturating::Add(money.Value(), GetSummary().MoneyValue));
    co_return true;
}

} // namespace tamzo::Gameplay
