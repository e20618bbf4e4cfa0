#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/ReactiveDictionary.h"
#include "game/model/config/QuestSO.h"
#include "game/model/config/ReputationSO.h"

#include <tsl/ordered_map.h>

#include <memory>

namespace tamzo::Gameplay {

/// The character's fraction quests (`Player::QuestsData`).
class QuestsData
{
public:
    using ReputationType = GameData::ReputationSO::ReputationType;
    using QuestType = GameData::QuestSO::QuestType;

    struct QuestsDataDataTransferObject
    {
        int CompletedFraction = 0;
        int ActiveFraction = 0;
        int ActiveType = 0;
        int ReloadTime = 0;
        int Progress = 0;
        /// Every fraction is present after loading, stored or not.
        tsl::ordered_map<int, int> FractionsProgress {{0, 0}, {1, 0}, {2, 0}};

        template <typename V> void Fields(V& v)
        {
            v("CompletedFraction", CompletedFraction);
            v("ActiveFraction", ActiveFraction);
            v("ActiveType", ActiveType);
            v("ReloadTime", ReloadTime);
            v("Progress", Progress);
            v("FractionsProgress", FractionsProgress);
        }
    };

    /// No quest, no cooldown, every fraction at 0.
    QuestsData();
    QuestsData(const QuestsData&) = delete;
    QuestsData& operator=(const QuestsData&) = delete;

    /// The fraction of the last completed quest.
    ReputationType CompletedFraction = ReputationType::General;
    /// The fraction of the active quest.
    ReputationType ActiveFraction = ReputationType::General;
    /// The kind of the active quest; `None` when no quest is active.
    Engine::ReactiveProperty<QuestType> ActiveType {QuestType::None};
    /// Minutes until a new quest can be taken.
    Engine::ReactiveProperty<int> ReloadTime;
    Engine::ReactiveProperty<int> Progress;
    /// Quests completed per fraction.
    Engine::ReactiveDictionary<ReputationType, int> FractionsProgress;

    [[nodiscard]] QuestsDataDataTransferObject ToDTO() const;
    [[nodiscard]] static std::unique_ptr<QuestsData> FromDTO(const QuestsDataDataTransferObject& dto);
};

} // namespace tamzo::Gameplay
