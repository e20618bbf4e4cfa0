/*
 * Describes an achievement as configuration data that a visitor can walk through. `Fields` hands
 * over each member by reference together with its key, so one list can serve a visitor that reads
 * the members as well as one that fills them.
 */
#pragma once

#include "engine/core/Color.h"
#include "game/model/config/LocalizedText.h"
#include "game/model/config/Picture.h"

#include <QtCore/QObject>

#include <string>

namespace tamzo::GameData {

/// An achievement: its badge, its texts, how much progress it takes and its reward.
class AchievementSO
{
    Q_GADGET

public:
    // Values count up from 0 to 14 in declaration order, so inserting a name in the middle
    // renumbers those after it.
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
    // Registers the names with Qt's meta-object system, which needs the `Q_GADGET` above.
    Q_ENUM(Achviment)

    enum class DifficultyType
    {
        Casual = 0,
        Hard,
        Secret,
    };
    Q_ENUM(DifficultyType)

    Picture Image;
    Engine::Color Color;
    std::string Id;
    LocalizedText Name;
    LocalizedText Description;
    int MaxProgress = 0;
    int Reward = 0;
    DifficultyType Difficulty = DifficultyType::Casual;

    template <typename V> void Fields(V& v)
    {
        // The keys are separate strings: renaming a member leaves its key unchanged.
        v("Image", Image);
        v("Color", Color);
        v("Id", Id);
        v("Name", Name);
        v("Description", Description);
        v("MaxProgress", MaxProgress);
        v("Reward", Reward);
        v("Difficulty", Difficulty);
    }
};

} // namespace tamzo::GameData
