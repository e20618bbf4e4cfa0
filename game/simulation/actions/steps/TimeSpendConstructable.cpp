/*
 * Draws a number of minutes from the stored range, either to report it in the summary or to add it
 * to the world's time.
 */
#include "game/simulation/actions/steps/TimeSpendConstructable.h"

#include "engine/core/Random.h"
#include "game/model/world/World.h"

namespace tamzo::Gameplay {

void TimeSpendConstructable::Build(GameTriggersConstructor* constructor, Engine::Vector2Int timeSpend)
{
    SetConstructor(constructor);
    _timeSpend = timeSpend;
}

int TimeSpendConstructable::Roll() const
{
    // Each call draws anew. A range of 10 and 15 gives 10 to 14.
    return Engine::Random::Shared().Range(_timeSpend.x, _timeSpend.y);
}

Constructable::TriggerSummary TimeSpendConstructable::GetSummary()
{
    TriggerSummary summary;
    summary.TimeSpend = Roll();
    return summary;
}

Engine::Task<bool> TimeSpendConstructable::Trigger()
{
    GetWorld().AddTime(Roll());
    co_return true;
}

} // namespace tamzo::Gameplay
