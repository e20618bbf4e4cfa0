#pragma once

#include "game/model/config/QuestSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// The last quest of a chain: a reward to take, with a confirmation.
class GetRewardQuestSO : public QuestSO
{
    Q_GADGET

public:
    LocalizedText ConfirmAction;
    LocalizedText CantStart;

    template <typename V> void Fields(V& v)
    {
        QuestSO::Fields(v);
        v("ConfirmAction", ConfirmAction);
        v("CantStart", CantStart);
    }
};

} // namespace tamzo::GameData
