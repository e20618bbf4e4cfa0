/*
 * Draws random starting clothes. The five public getters differ only in the table they hand to
 * `Pick`, which chooses a candidate and builds a new item from it. Draws come from the shared
 * random generator, so the order of calls affects which results a given sequence produces.
 */
#include "game/model/config/PlayerStarterSO.h"

#include "engine/core/Random.h"

namespace tamzo::GameData {

std::shared_ptr<Gameplay::ItemData> PlayerStarterSO::Pick(
    const Candidates& candidates, DifficultySO::Difficulty difficulty)
{
    const auto found = candidates.find(difficulty);
    // A difficulty that is absent and one with an empty list both give null, so callers must check
    // the result.
    if (found == candidates.end() || found->second.empty())
        return nullptr;
    auto& random = Engine::Random::Shared();
    const auto& list = found->second;
    // Relies on the integer `Range` leaving out its upper bound: with three candidates the index
    // must be 0, 1 or 2.
    const auto& chosen = list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
    return std::make_shared<Gameplay::ItemData>(
        chosen.Type, random.Range(chosen.Durability.x, chosen.Durability.y), 1);
}

std::shared_ptr<Gameplay::ItemData> PlayerStarterSO::GetRandromHeaddress(
    DifficultySO::Difficulty difficulty) const
{
    return Pick(_starterHeaddress, difficulty);
}

std::shared_ptr<Gameplay::ItemData> PlayerStarterSO::GetRandromOuterwear(
    DifficultySO::Difficulty difficulty) const
{
    return Pick(_starterOuterwear, difficulty);
}

std::shared_ptr<Gameplay::ItemData> PlayerStarterSO::GetRandromUndergarments(
    DifficultySO::Difficulty difficulty) const
{
    return Pick(_starterUndergarments, difficulty);
}

std::shared_ptr<Gameplay::ItemData> PlayerStarterSO::GetRandromShoes(
    DifficultySO::Difficulty difficulty) const
{
    return Pick(_starterShoes, difficulty);
}

std::shared_ptr<Gameplay::ItemData> PlayerStarterSO::GetRandromAccessory(
    DifficultySO::Difficulty difficulty) const
{
    return Pick(_starterAccessory, difficulty);
}

} // namespace tamzo::GameData
