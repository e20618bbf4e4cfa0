#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A skill of the character.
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
};

} // namespace tamzo::GameData
