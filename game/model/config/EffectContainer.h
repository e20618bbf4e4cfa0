#pragma once

#include "game/model/config/PlayerEffectSO.h"

namespace tamzo::GameData {

/// An effect to give: which, for how many game minutes and at what level (1 to 3).
struct EffectContainer
{
    PlayerEffectSO::EffectType Effect = PlayerEffectSO::EffectType::Cheerfulness;
    int Duration = 0;
    int Level = 1;

    template <typename V> void Fields(V& v)
    {
        v("Effect", Effect);
        v("Duration", Duration);
        v("Level", Level);
    }
};

} // namespace tamzo::GameData
