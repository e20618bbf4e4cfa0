#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/ReactiveDictionary.h"
#include "game/model/config/SkillSO.h"

#include <tsl/ordered_map.h>

#include <memory>

namespace tamzo::Gameplay {

/// The character's level, experience within the level and skill points (`Player::LevelData`).
class LevelData
{
public:
    using Skill = GameData::SkillSO::Skill;

    /// Points a skill can take.
    static constexpr int MAX_SKILLPOINTS = 10;
    /// The last level whose level-up grants a skill point.
    static constexpr int MAX_SKILLPOINTS_LEVEL = 51;
    /// The level at which the experience needed reaches its top.
    static constexpr int MAX_LEVEL = 75;

    struct LevelDataDataTransferObject
    {
        int Level = 0;
        int Experience = 0;
        int SkillPoints = 0;
        /// Every skill is present after loading, stored or not.
        tsl::ordered_map<int, int> Skills {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};

        template <typename V> void Fields(V& v)
        {
            v("Level", Level);
            v("Experience", Experience);
            v("SkillPoints", SkillPoints);
            v("Skills", Skills);
        }
    };

    /// Level 1 with no experience, no points and every skill at 0.
    LevelData();
    LevelData(const LevelData&) = delete;
    LevelData& operator=(const LevelData&) = delete;

    [[nodiscard]] const Engine::ReactiveProperty<int>& Level() const { return _level; }
    [[nodiscard]] const Engine::ReactiveProperty<int>& Experiance() const { return _experience; }
    /// Unspent skill points.
    Engine::ReactiveProperty<int> SkillPoints;
    /// Points spent per skill.
    Engine::ReactiveDictionary<Skill, int> Skills;

    /// The skill has all its points.
    [[nodiscard]] bool IsMax(Skill skill) const;
    void SetLevel(int level) { _level.Set(level); }
    /// Adds experience with the IQ bonus and raises as many levels as it pays for, each at the need of
    /// the level the call began at.
    void AddExperiance(int value);
    /// The experience a level-up costs at the current level: 100 up to level 13, rising to 3000 at 75.
    [[nodiscard]] int GetExperianceToNextLevel() const;

    [[nodiscard]] LevelDataDataTransferObject ToDTO() const;
    [[nodiscard]] static std::unique_ptr<LevelData> FromDTO(const LevelDataDataTransferObject& dto);

private:
    Engine::ReactiveProperty<int> _level {1};
    Engine::ReactiveProperty<int> _experience;
};

} // namespace tamzo::Gameplay
