/*
 * Turns experience into levels and skill points, and saves and loads that progress. AddExperiance
 * asks GetExperianceToNextLevel for the price once, then pays for level-ups from the experience
 * held, so what remains is below that price.
 */
#include "game/model/character/LevelData.h"

#include "game/model/character/Saturating.h"
#include "game/model/config/Enums.h"

#include <algorithm>
#include <cmath>

namespace tamzo::Gameplay {

LevelData::LevelData()
{
    for (const auto skill : GameData::Enums::Values<Skill>())
        Skills.Add(skill, 0);
}

bool LevelData::IsMax(Skill skill) const
{
    const auto points = Skills.TryGet(skill);
    return points && *points >= MAX_SKILLPOINTS;
}

void LevelData::AddExperiance(int value)
{
    const float iq = static_cast<float>(Skills.TryGet(Skill::IQ).value_or(0));
    // Each IQ point adds 3 percent, rounded down: with IQ 5, a value of 50 earns 7 more.
    const int bonus = Saturating::Truncate(std::floor(iq * 0.03F * static_cast<float>(value)));
    _experience.Set(Saturating::Add(_experience.Value(), Saturating::Add(value, bonus)));
    const int need = GetExperianceToNextLevel();
    // The price is at least 100, so the loop ends. At level 1, 250 experience buys two levels and
    // leaves 50.
    while (_experience.Value() >= need) {
        _experience.Set(_experience.Value() - need);
        _level.Set(Saturating::Add(_level.Value(), 1));
        if (_level.Value() <= MAX_SKILLPOINTS_LEVEL)
            SkillPoints.Set(Saturating::Add(SkillPoints.Value(), 1));
    }
}

int LevelData::GetExperianceToNextLevel() const
{
    const float share = static_cast<float>(_level.Value()) / static_cast<float>(MAX_LEVEL);
    const double need = std::pow(static_cast<double>(share), 2.0) * 3000.0;
    // Level 30 gives a share of 0.4 and a price of 480.
    return std::clamp(Saturating::Truncate(need), 100, 3000);
}

LevelData::LevelDataDataTransferObject LevelData::ToDTO() const
{
    LevelDataDataTransferObject dto;
    dto.Level = _level.Value();
    dto.Experience = _experience.Value();
    dto.SkillPoints = SkillPoints.Value();
    dto.Skills.clear();
    for (const auto& [skill, points] : Skills)
        dto.Skills.insert_or_assign(static_cast<int>(skill), points);
    return dto;
}

std::unique_ptr<LevelData> LevelData::FromDTO(const LevelDataDataTransferObject& dto)
{
    auto leveling = std::make_unique<LevelData>();
    leveling->_level.Set(dto.Level);
    leveling->_experience.Set(dto.Experience);
    leveling->SkillPoints.Set(dto.SkillPoints);
    // The constructor has already entered every skill at 0, so these entries must go before the
    // stored ones are added.
    leveling->Skills.Clear();
    for (const auto& [skill, points] : dto.Skills)
        leveling->Skills.Add(static_cast<Skill>(skill), points);
    return leveling;
}

} // namespace tamzo::Gameplay
