#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A quest.
class QuestSO
{
    Q_GADGET

public:
    enum class QuestType
    {
        None = 0,
        GiveMoney,
        GiveItem,
        AttackSomeone,
        SearchForItem,
        GetReward,
        GiveAnyItem,
    };
    Q_ENUM(QuestType)
};

} // namespace tamzo::GameData
