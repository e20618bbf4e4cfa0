/*
 * Creates a district's place records and moves them between the live map and its stored form. A
 * new district and a default stored form each draw their own trash cans. Converting in either
 * direction passes on the same record pointers, so a change made through one side shows in the
 * other.
 */
#include "game/model/character/DistrictData.h"

#include "engine/core/Random.h"

namespace tamzo::Gameplay {

namespace {
constexpr DistrictData::DestinationType TRASH_CANS[] {
    DistrictData::DestinationType::TrashCan01,
    DistrictData::DestinationType::TrashCan02,
    DistrictData::DestinationType::TrashCan03,
};
} // namespace

std::shared_ptr<DurabilityDestination> DistrictData::NewTrashCan()
{
    return std::make_shared<DurabilityDestination>(
        Engine::Random::Shared().Range(NEW_TRASH_CAN_MIN, NEW_TRASH_CAN_MAX));
}

DistrictData::DistrictDataDataTransferObject::DistrictDataDataTransferObject()
{
    for (const auto can : TRASH_CANS)
        Locations.emplace(static_cast<int>(can), NewTrashCan());
}

DistrictData::DistrictData()
{
    for (const auto can : TRASH_CANS)
        Locations.emplace(can, NewTrashCan());
}

DistrictData::DistrictDataDataTransferObject DistrictData::ToDTO() const
{
    tsl::ordered_map<int, std::shared_ptr<IDestination>> locations;
    for (const auto& [destination, record] : Locations)
        locations.insert_or_assign(static_cast<int>(destination), record);
    // Passing the map to this constructor skips the default one, which would draw new trash cans.
    return DistrictDataDataTransferObject(std::move(locations));
}

std::shared_ptr<DistrictData> DistrictData::FromDTO(const DistrictDataDataTransferObject& dto)
{
    // The Empty constructor adds no cans, so the district holds only what the stored form lists.
    // It is private, which is why make_shared cannot be used here.
    auto district = std::shared_ptr<DistrictData>(new DistrictData(Empty {}));
    for (const auto& [destination, record] : dto.Locations) {
        // Null records are dropped, so the place counts as having no record yet.
        if (record)
            district->Locations.insert_or_assign(static_cast<DestinationType>(destination), record);
    }
    return district;
}

} // namespace tamzo::Gameplay
