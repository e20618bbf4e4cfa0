#pragma once

#include "engine/core/ReactiveDictionary.h"
#include "game/model/config/PlayerEffectSO.h"

#include <tsl/ordered_map.h>

#include <memory>

namespace tamzo::Gameplay {

/// The timed effects on the character (`Player::EffectsData`).
class EffectsData
{
public:
    using EffectType = GameData::PlayerEffectSO::EffectType;

    /// One active effect: minutes left (0 or less: no expiry) and its level, 1 to 3.
    class EffectData
    {
    public:
        struct EffectDataDataTransferObject
        {
            int Duration = 0;
            int Level = 0;

            template <typename V> void Fields(V& v)
            {
                v("Duration", Duration);
                v("Level", Level);
            }
        };

        EffectData(int duration, int level)
            : Duration(duration)
            , Level(level)
        { }

        int Duration;
        int Level;

        [[nodiscard]] EffectDataDataTransferObject ToDTO() const { return {Duration, Level}; }
        [[nodiscard]] static std::shared_ptr<EffectData> FromDTO(const EffectDataDataTransferObject& dto)
        {
            return std::make_shared<EffectData>(dto.Duration, dto.Level);
        }
    };

    struct EffectsDataDataTransferObject
    {
        tsl::ordered_map<int, EffectData::EffectDataDataTransferObject> Effects;

        template <typename V> void Fields(V& v) { v("Effects", Effects); }
    };

    EffectsData() = default;
    EffectsData(const EffectsData&) = delete;
    EffectsData& operator=(const EffectsData&) = delete;

    /// The active effects; listeners hear additions, removals and replacements.
    [[nodiscard]] const Engine::ReactiveDictionary<EffectType, std::shared_ptr<EffectData>>& Effects() const
    {
        return _effects;
    }

    /// Per effect type, the chance (0 to 1) that a new effect of that type is refused. Kept by the
    /// inventory from worn accessories; not saved.
    tsl::ordered_map<EffectType, float> EffectsAddDecreaseChance;

    /// Adds the effect, or strengthens an active one of its type in place (its duration stays, and no
    /// listener hears it); may refuse it by the type's refusal chance.
    void TryAdd(EffectType type, const std::shared_ptr<EffectData>& effect);
    void Remove(EffectType type) { _effects.Remove(type); }
    void Replace(EffectType type, const std::shared_ptr<EffectData>& effect) { _effects.Set(type, effect); }

    [[nodiscard]] EffectsDataDataTransferObject ToDTO() const;
    [[nodiscard]] static std::unique_ptr<EffectsData> FromDTO(const EffectsDataDataTransferObject& dto);

private:
    Engine::ReactiveDictionary<EffectType, std::shared_ptr<EffectData>> _effects;
};

} // namespace tamzo::Gameplay
