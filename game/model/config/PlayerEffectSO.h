#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A timed effect on the character.
class PlayerEffectSO
{
    Q_GADGET

public:
    enum class EffectType
    {
        Cheerfulness = 0,
        Satiety,
        Injury,
        Inspiration = 4,
        Weakness,
        Regeneration,
        Happiness = 8,
        Nausea,
        Reborn,
        Adrenaline,
        AdrenalineReload,
    };
    Q_ENUM(EffectType)
};

} // namespace tamzo::GameData
