#pragma once

#include "game/model/config/QuestSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A quest that asks for an item.
class ItemQuestSO : public QuestSO
{
    Q_GADGET

public:
    ItemContainer ItemRequired;

    template <typename V> void Fields(V& v)
    {
        QuestSO::Fields(v);
        v("ItemRequired", ItemRequired);
    }
};

} // namespace tamzo::GameData
