#pragma once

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
};

} // namespace tamzo::GameData
