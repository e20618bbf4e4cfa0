/*
 * Maps a place's ClassType to a newly allocated memory record. Each call builds a separate object,
 * so two calls never share state.
 */
#include "game/model/config/DestinationSO.h"

#include "game/model/character/DurabilityDestination.h"
#include "game/model/character/HomeDestination.h"
#include "game/model/character/HotelDestination.h"

namespace tamzo::GameData {

std::shared_ptr<Gameplay::IDestination> DestinationSO::GetClass() const
{
    switch (ClassType) {
    case DestinationClass::Durability:
        return std::make_shared<Gameplay::DurabilityDestination>();
    case DestinationClass::Home:
        return std::make_shared<Gameplay::HomeDestination>();
    case DestinationClass::Hotel:
        return std::make_shared<Gameplay::HotelDestination>();
    // A standard place leaves the switch and gets a null pointer, which callers have to expect.
    case DestinationClass::Standart:
        break;
    }
    return nullptr;
}

} // namespace tamzo::GameData
