/*
 * Builds the quest record and converts it to and from its stored form, in which enums, including
 * the dictionary's keys, travel as their integer values. Loading starts from a newly constructed
 * record and overwrites its contents, so only the fractions listed in the stored form remain.
 */
#include "game/model/character/QuestsData.h"

#include "game/model/config/Enums.h"

namespace tamzo::Gameplay {

QuestsData::QuestsData()
{
    for (const auto fraction : GameData::Enums::Values<ReputationType>())
        FractionsProgress.Add(fraction, 0);
}

QuestsData::QuestsDataDataTransferObject QuestsData::ToDTO() const
{
    QuestsDataDataTransferObject dto;
    dto.CompletedFraction = static_cast<int>(CompletedFraction);
    dto.ActiveFraction = static_cast<int>(ActiveFraction);
    dto.ActiveType = static_cast<int>(ActiveType.Value());
    dto.ReloadTime = ReloadTime.Value();
    dto.Progress = Progress.Value();
    // A new stored form already holds fractions 0, 1 and 2; clearing it leaves exactly the live
    // entries, in their own order.
    dto.FractionsProgress.clear();
    for (const auto& [fraction, count] : FractionsProgress)
        dto.FractionsProgress.insert_or_assign(static_cast<int>(fraction), count);
    return dto;
}

std::unique_ptr<QuestsData> QuestsData::FromDTO(const QuestsDataDataTransferObject& dto)
{
    auto quests = std::make_unique<QuestsData>();
    quests->CompletedFraction = static_cast<ReputationType>(dto.CompletedFraction);
    quests->ActiveFraction = static_cast<ReputationType>(dto.ActiveFraction);
    quests->ActiveType.Set(static_cast<QuestType>(dto.ActiveType));
    quests->ReloadTime.Set(dto.ReloadTime);
    quests->Progress.Set(dto.Progress);
    // The constructor has already added the fractions, so they are emptied before the stored
    // counts are added under the same keys.
    quests->FractionsProgress.Clear();
    for (const auto& [fraction, count] : dto.FractionsProgress)
        quests->FractionsProgress.Add(static_cast<ReputationType>(fraction), count);
    return quests;
}

} // namespace tamzo::Gameplay
