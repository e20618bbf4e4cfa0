#pragma once

#include "engine/core/Color.h"
#include "game/model/config/LocalizedText.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A skill of the character: its colour and the texts of its card.
class SkillSO
{
    Q_GADGET

public:
    enum class Skill
    {
        Tempering = 0,
        Tenacity,
        IQ,
        Charisma,
        Survival,
    };
    Q_ENUM(Skill)

    Engine::Color Color;
    LocalizedText Name;
    LocalizedText Info;
    LocalizedText UltInfo;
    LocalizedText MaxLevelAchievedConfirmAction;

    template <typename V> void Fields(V& v)
    {
        v("Color", Color);
        v("Name", Name);
        v("Info", Info);
        v("UltInfo", UltInfo);
        v("MaxLevelAchievedConfirmAction", MaxLevelAchievedConfirmAction);
    }
};

} // namespace tamzo::GameData
