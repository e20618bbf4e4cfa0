/*
 * Tracks the current district and destination and keeps one record per district. Default
 * construction fills in every district, while saving and loading start from the Empty
 * constructors, so that only the records really held are copied across.
 */
#include "game/model/character/MapData.h"

#include "game/model/config/Enums.h"

namespace tamzo::Gameplay {

MapData::MapDataDataTransferObject::MapDataDataTransferObject()
{
    for (const auto district : GameData::Enums::Values<DistrictType>())
        Districts.emplace(static_cast<int>(district), DistrictData::DistrictDataDataTransferObject());
}

MapData::MapData()
{
    for (const auto district : GameData::Enums::Values<DistrictType>())
        Districts.emplace(district, std::make_shared<DistrictData>());
}

std::shared_ptr<DistrictData> MapData::CurrentDistrictData() const
{
    const auto it = Districts.find(District.Value());
    // Callers must be ready for null, since a loaded map can lack the current district.
    return it == Districts.end() ? nullptr : it->second;
}

void MapData::ChangeDistrict(DistrictType district, DestinationType destination)
{
    // Between these two lines the new district is paired with the old destination, which code
    // reacting to District can see.
    District.Set(district);
    Destination.Set(destination);
}

MapData::MapDataDataTransferObject MapData::ToDTO() const
{
    MapDataDataTransferObject dto {MapDataDataTransferObject::Empty {}};
    dto.District = static_cast<int>(District.Value());
    dto.Destination = static_cast<int>(Destination.Value());
    for (const auto& [district, record] : Districts)
        dto.Districts.insert_or_assign(static_cast<int>(district), record->ToDTO());
    return dto;
}

std::unique_ptr<MapData> MapData::FromDTO(const MapDataDataTransferObject& dto)
{
    // The Empty constructor is private, so make_unique cannot call it and the object is created
    // with new here.
    auto map = std::unique_ptr<MapData>(new MapData(Empty {}));
    map->District.Set(static_cast<DistrictType>(dto.District));
    map->Destination.Set(static_cast<DestinationType>(dto.Destination));
    for (const auto& [district, record] : dto.Districts)
        map->Districts.insert_or_assign(static_cast<DistrictType>(district), DistrictData::FromDTO(record));
    return map;
}

} // namespace tamzo::Gameplay
