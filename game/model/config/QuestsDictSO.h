/*
 * Groups quests into chains per reputation type and pairs the same keys with colours. Chain
 * entries are shared pointers to the base quest, so one chain can mix the kinds that the
 * ContentKinds specialisation lists.
 */
#pragma once

#include "engine/core/Color.h"
#include "game/model/config/AnyItemQuestSO.h"
#include "game/model/config/ContentReader.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/GetRewardQuestSO.h"
#include "game/model/config/ItemQuestSO.h"
#include "game/model/config/QuestSO.h"
#include "game/model/config/ReputationSO.h"
#include "game/model/config/SearchItemQuestSO.h"

#include <QtCore/QObject>

#include <memory>
#include <tuple>
#include <vector>

namespace tamzo::GameData {

/// The quest chains of the fractions, in the order they are given, and the colours of the fractions.
class QuestsDictSO
{
    Q_GADGET

public:
    // Held by pointer because a vector of plain QuestSO values would slice derived quests down to
    // the base.
    Dictionary<ReputationSO::ReputationType, std::vector<std::shared_ptr<QuestSO>>> Quests;
    Dictionary<ReputationSO::ReputationType, Engine::Color> FractionColors;

    template <typename V> void Fields(V& v)
    {
        v("Quests", Quests);
        v("FractionColors", FractionColors);
    }
};

template <> struct ContentKinds<QuestSO>
{
    using Types = std::tuple<QuestSO, ItemQuestSO, AnyItemQuestSO, SearchItemQuestSO, GetRewardQuestSO>;
};

} // namespace tamzo::GameData
