#pragma once

#include "engine/core/Reactive.h"
#include "game/model/character/DistrictData.h"
#include "game/model/config/DestinationSO.h"
#include "game/model/config/DistrictSO.h"

#include <tsl/ordered_map.h>

#include <memory>

namespace tamzo::Gameplay {

/// Where the character is on the city map, and what each district's places remember
/// (`Player::MapData`).
class MapData
{
public:
    using DistrictData = Gameplay::DistrictData;
    using DistrictType = GameData::DistrictSO::DistrictType;
    using DestinationType = GameData::DestinationSO::DestinationType;

    /// Minutes that a walk to a destination takes.
    static constexpr int MOVEMENT_TIME_WASTE = 15;
    /// Cheerfulness change of a walk.
    static constexpr float MOVEMENT_STAMINA_WASTE = -7.0F;
    /// Seconds of the walk animation.
    static constexpr float MOVEMENT_DURATION = 1.5F;

    struct MapDataDataTransferObject
    {
        /// Both districts, each with three freshly filled trash cans, so both are present after loading.
        MapDataDataTransferObject();

        int District = 0;
        int Destination = static_cast<int>(DestinationType::Entrance);
        tsl::ordered_map<int, DistrictData::DistrictDataDataTransferObject> Districts;

        template <typename V> void Fields(V& v)
        {
            v("District", District);
            v("Destination", Destination);
            v("Districts", Districts);
        }

    private:
        friend class MapData;
        struct Empty
        { };
        explicit MapDataDataTransferObject(Empty) { }
    };

    /// In Ridezizoraviv at the entrance, both districts with three trash cans.
    MapData();
    MapData(const MapData&) = delete;
    MapData& operator=(const MapData&) = delete;

    Engine::ReactiveProperty<DistrictType> District {DistrictType::Ridezizoraviv};
    Engine::ReactiveProperty<DestinationType> Destination {DestinationType::Entrance};
    tsl::ordered_map<DistrictType, std::shared_ptr<DistrictData>> Districts;

    /// The place records of the current district; none for a district that has no record.
    [[nodiscard]] std::shared_ptr<DistrictData> CurrentDistrictData() const;
    void ChangeDistrict(DistrictType district, DestinationType destination);

    [[nodiscard]] MapDataDataTransferObject ToDTO() const;
    [[nodiscard]] static std::unique_ptr<MapData> FromDTO(const MapDataDataTransferObject& dto);

private:
    struct Empty
    { };
    explicit MapData(Empty) { }
};

} // namespace tamzo::Gameplay
