/*
 * Adds timed effects, subject to a refusal chance and a level cap, and copies the active ones to
 * and from a plain form.
 */
#include "game/model/character/EffectsData.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace tamzo::Gameplay {

void EffectsData::TryAdd(EffectType type, const std::shared_ptr<EffectData>& effect)
{
    if (const auto chance = EffectsAddDecreaseChance.find(type); chance != EffectsAddDecreaseChance.end()) {
        // A chance of 0.25 refuses the effect when the roll is below 0.25; types without an entry
        // are not rolled for.
        if (chance->second > Engine::Random::Shared().Range(0.0F, 1.0F))
            return;
    }
    if (const auto active = _effects.TryGet(type)) {
        // Levels add up in long long so the sum cannot overflow before the clamp: 2 plus 2 gives
        // 4, stored as 3.
        const long long level = static_cast<long long>((*active)->Level) + effect->Level;
        (*active)->Level = static_cast<int>(std::clamp(level, 1LL, 3LL));
        return;
    }
    _effects.Add(type, effect);
}

EffectsData::EffectsDataDataTransferObject EffectsData::ToDTO() const
{
    EffectsDataDataTransferObject dto;
    for (const auto& [type, effect] : _effects)
        dto.Effects.insert_or_assign(static_cast<int>(type), effect->ToDTO());
    return dto;
}

std::unique_ptr<EffectsData> EffectsData::FromDTO(const EffectsDataDataTransferObject& dto)
{
    auto effects = std::make_unique<EffectsData>();
    // Loading bypasses TryAdd, so no refusal roll applies.
    for (const auto& [type, effect] : dto.Effects)
        effects->_effects.Set(static_cast<EffectType>(type), EffectData::FromDTO(effect));
    return effects;
}

} // namespace tamzo::Gameplay
