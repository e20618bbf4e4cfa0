#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A search drop table.
class SearchDropSO
{
    Q_GADGET

public:
    enum class DropType
    {
        Ridezizoraviv = 0,
        Koltsevaya,
        DarozEriDezuro,
        QuestBrassKnuckles,
    };
    Q_ENUM(DropType)
};

} // namespace tamzo::GameData
