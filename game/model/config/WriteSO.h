/*
 * Describes a diary note by its texts, its colour and whether it starts unlocked. WriteType is the
 * key under which notes are stored in their dictionary; the note itself does not hold its own
 * type, so code that needs both must carry the key along.
 */
#pragma once

#include "engine/core/Color.h"
#include "game/model/config/LocalizedText.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A note of the diary.
class WriteSO
{
    Q_GADGET

public:
    enum class WriteType
    {
        DistrictRidezizoraviv = 0,
        Inventory,
        FoodToEat,
        HowToEarnMoney,
        School,
        College,
        University,
        HowToStart,
        Effects,
        SemyonNotes1,
        SemyonNotes2,
        SemyonNotes3,
        DistrictKoltsevaya,
        FugortDiary,
        ReportFive,
        ProjectAbyss,
        StrangeNote,
    };
    Q_ENUM(WriteType)

    LocalizedText Name;
    LocalizedText Description;
    Engine::Color Color;
    bool UnlockedByDefault = false;

    template <typename V> void Fields(V& v)
    {
        v("Name", Name);
        v("Description", Description);
        v("Color", Color);
        v("UnlockedByDefault", UnlockedByDefault);
    }
};

} // namespace tamzo::GameData
