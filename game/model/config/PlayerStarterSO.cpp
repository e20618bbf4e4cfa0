#include "game/model/config/PlayerStarterSO.h"

#include "engine/core/Random.h"

namespace tamzo::GameData {

std::optional<PlayerStarterSO::StarterItem> PlayerStarterSO::Pick(
    const Candidates& candidates, DifficultySO::Difficulty difficulty)
{
    const auto found = candidates.find(difficulty);
    if (found == candidates.end() || found->second.empty())
        return std::nullopt;
    auto& random = Engine::Random::Shared();
    const auto& list = found->second;
    const auto& chosen = list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
    return StarterItem {chosen.Type, random.Range(chosen.Durability.x, chosen.Durability.y)};
}

std::optional<PlayerStarterSO::StarterItem> PlayerStarterSO::GetRandromHeaddress(
    DifficultySO::Difficulty difficulty) const
{
    return Pick(_starterHeaddress, difficulty);
}

std::optional<PlayerStarterSO::StarterItem> PlayerStarterSO::GetRandromOuterwear(
    DifficultySO::Difficulty difficulty) const
{
    return Pick(_starterOuterwear, difficulty);
}

std::optional<PlayerStarterSO::StarterItem> PlayerStarterSO::GetRandromUndergarments(
    DifficultySO::Difficulty difficulty) const
{
    return Pick(_starterUndergarments, difficulty);
}

std::optional<PlayerStarterSO::StarterItem> PlayerStarterSO::GetRandromShoes(
    DifficultySO::Difficulty difficulty) const
{
    return Pick(_starterShoes, difficulty);
}

std::optional<PlayerStarterSO::StarterItem> PlayerStarterSO::GetRandromAccessory(
    DifficultySO::Difficulty difficulty) const
{
    return Pick(_starterAccessory, difficulty);
}

} // namespace tamzo::GameData
