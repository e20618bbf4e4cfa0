/*
 * Decides by a random draw whether a sequence goes on, after raising the stored chance by its
 * additions.
 */
#include "game/simulation/actions/steps/RandomizeConstructable.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace tamzo::Gameplay {

void RandomizeConstructable::Build(
    GameTriggersConstructor* constructor, float chance, std::vector<ConstructableAddition> additions)
{
    SetConstructor(constructor);
    _chance = chance;
    _additions = std::move(additions);
}

Engine::Task<bool> RandomizeConstructable::Trigger()
{
    for (const auto& addition : _additions)
        _chance += addition.GetValue(GetPlayer(), GetWorld());
    // The clamped value is stored, so the next run starts in range: 0.9 plus 0.3 is kept as 1, not
    // 1.2.
    _chance = std::clamp(_chance, 0.0F, 1.0F);
    co_return Engine::Random::Shared().Value() < _chance;
}

} // namespace tamzo::Gameplay
