/*
 * Picks the place that counts as home in the player's current district and hands it to the walking
 * base class. The walk and its summary both ask GetHomeDestination and cache nothing, so a home
 * learned in between changes the answer.
 */
#include "game/activities/map/GoHomeConstructable.h"

#include "game/model/character/Player.h"

#include <stdexcept>

namespace tamzo::Gameplay {

namespace {
// The key alone decides: its mapped value is not looked at. A district with no record, or a null
// one, knows no places.
bool Knows(const Player& player, MapData::DistrictType district, MapData::DestinationType destination)
{
    const auto found = player.Map->Districts.find(district);
    return found != player.Map->Districts.end() && found->second
        && found->second->Locations.find(destination) != found->second->Locations.end();
}
} // namespace

GoHomeConstructable::DestinationType GoHomeConstructable::GetHomeDestination(const Player& player)
{
    using District = MapData::DistrictType;
    // Without a default label, a compiler that checks enum switches can point out a district added
    // without a home.
    switch (player.Map->District.Value()) {
    case District::Ridezizoraviv:
        return Knows(player, District::Ridezizoraviv, DestinationType::Shelter) ? DestinationType::Shelter
                                                                                : DestinationType::Entrance;
    case District::Koltsevaya:
        return Knows(player, District::Koltsevaya, DestinationType::KonHouse) ? DestinationType::KonHouse
                                                                              : DestinationType::Hotel;
    }
    throw std::runtime_error("GoHomeConstructable GetHomeDestination error.");
}

Engine::Task<bool> GoHomeConstructable::Trigger()
{
    co_await WalkTo(GetHomeDestination(GetPlayer()));
    co_return true;
}

Constructable::TriggerSummary GoHomeConstructable::GetSummary()
{
    return SummaryTo(GetHomeDestination(GetPlayer()));
}

} // namespace tamzo::Gameplay
