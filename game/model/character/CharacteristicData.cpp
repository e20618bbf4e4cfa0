/*
 * Supplies the fixed table from activity to trained characteristic, and copies the fitness state
 * to and from a plain form whose two maps have int keys.
 */
#include "game/model/character/CharacteristicData.h"

namespace tamzo::Gameplay {

const tsl::ordered_map<CharacteristicData::ActivityType, CharacteristicData::CharacteristicType>&
CharacteristicData::ActivityToCharacteristic()
{
    // Built on the first call and then shared by reference, so callers get the same table for the
    // rest of the program. Bathhouse has no row, so a lookup must cope with a missing entry.
    static const tsl::ordered_map<ActivityType, CharacteristicType> table {
        {ActivityType::LiftingDumbbells, CharacteristicType::Power},
        {ActivityType::PullBarbell, CharacteristicType::Power},
        {ActivityType::BoxWithBum, CharacteristicType::Endurance},
        {ActivityType::BoxWithGopnik, CharacteristicType::Endurance},
        {ActivityType::ExerciseBike, CharacteristicType::Agility},
        {ActivityType::RunOnTrack, CharacteristicType::Agility},
    };
    return table;
}

CharacteristicData::CharacteristicDataDataTransferObject CharacteristicData::ToDTO() const
{
    CharacteristicDataDataTransferObject dto;
    dto.FitnessCenterHours = FitnessCenterHours.Value();
    // Characteristics without an entry are not written as 0; they stay absent, and loading leaves
    // them absent too. The enum numbers serve as the keys, so renumbering an enumerator would
    // change what existing data means.
    for (const auto& [type, level] : Characteristics)
        dto.Characteristics.insert_or_assign(static_cast<int>(type), level);
    for (const auto& [activity, minutes] : ActivityReloadTime)
        dto.ActivityReloadTime.insert_or_assign(static_cast<int>(activity), minutes);
    return dto;
}

std::unique_ptr<CharacteristicData> CharacteristicData::FromDTO(
    const CharacteristicDataDataTransferObject& dto)
{
    auto characteristics = std::make_unique<CharacteristicData>();
    characteristics->FitnessCenterHours.Set(dto.FitnessCenterHours);
    for (const auto& [type, level] : dto.Characteristics)
        characteristics->Characteristics.Set(static_cast<CharacteristicType>(type), level);
    for (const auto& [activity, minutes] : dto.ActivityReloadTime)
        characteristics->ActivityReloadTime.Set(static_cast<ActivityType>(activity), minutes);
    return characteristics;
}

} // namespace tamzo::Gameplay
