#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// An achievement.
class AchievementSO
{
    Q_GADGET

public:
    enum class Achviment
    {
        Life5Days = 0,
        InstituteStudyEnd,
        Achive10Level,
        LastDidAdorir,
        MaxStrength,
        Find1000Bottles,
        Achive500Reputation,
        Life100Days,
        UnlockAllEndings,
        CompleteHungerAmulet,
        CompleteBlindnessAmulet,
        CompletePovertyAmulet,
        FindSecretDish,
        FindCap,
        FindStrangeNote,
    };
    Q_ENUM(Achviment)

    enum class DifficultyType
    {
        Casual = 0,
        Hard,
        Secret,
    };
    Q_ENUM(DifficultyType)
};

} // namespace tamzo::GameData
