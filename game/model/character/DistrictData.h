#pragma once

#include "game/model/character/DestinationTypes.h"
#include "game/model/character/DurabilityDestination.h"
#include "game/model/character/HomeDestination.h"
#include "game/model/character/HotelDestination.h"
#include "game/model/character/IDestination.h"
#include "game/model/config/DestinationSO.h"

#include <tsl/ordered_map.h>

#include <memory>

namespace tamzo::Gameplay {

/// The place records of one district (`Player::MapData::DistrictData`): its three trash cans from the
/// start, and every other place once an activity first needs its record.
class DistrictData
{
public:
    using DestinationType = GameData::DestinationSO::DestinationType;
    using IDestination = Gameplay::IDestination;
    using DurabilityDestination = Gameplay::DurabilityDestination;
    using HomeDestination = Gameplay::HomeDestination;
    using HotelDestination = Gameplay::HotelDestination;
    using Locations_t = tsl::ordered_map<DestinationType, std::shared_ptr<IDestination>>;

    /// The lowest and highest fill a new trash can gets.
    static constexpr float NEW_TRASH_CAN_MIN = 0.5F;
    static constexpr float NEW_TRASH_CAN_MAX = 1.0F;

    struct DistrictDataDataTransferObject
    {
        /// Three trash cans with a fresh fill each, so a stored district keeps one for every can it lacks.
        DistrictDataDataTransferObject();
        explicit DistrictDataDataTransferObject(
            tsl::ordered_map<int, std::shared_ptr<IDestination>> locations)
            : Locations(std::move(locations))
        { }

        tsl::ordered_map<int, std::shared_ptr<IDestination>> Locations;

        template <typename V> void Fields(V& v) { v("Locations", Locations); }
    };

    /// Three trash cans, each filled between 0.5 and 1.
    DistrictData();
    DistrictData(const DistrictData&) = delete;
    DistrictData& operator=(const DistrictData&) = delete;

    Locations_t Locations;

    /// The place records themselves go into the stored form; they are not copied.
    [[nodiscard]] DistrictDataDataTransferObject ToDTO() const;
    /// Holds the very place records that the reader built.
    [[nodiscard]] static std::shared_ptr<DistrictData> FromDTO(const DistrictDataDataTransferObject& dto);

    /// A trash can with a fill drawn between 0.5 and 1, both included.
    [[nodiscard]] static std::shared_ptr<DurabilityDestination> NewTrashCan();

private:
    struct Empty
    { };
    explicit DistrictData(Empty) { }
};

} // namespace tamzo::Gameplay
