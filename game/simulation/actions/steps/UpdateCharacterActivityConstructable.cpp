/*
 * Applies one value to the player's characteristics in one of two ways: to the activity's reload
 * time, or to the characteristic that the activity trains. The sequence goes on in either case.
 */
#include "game/simulation/actions/steps/UpdateCharacterActivityConstructable.h"

#include "engine/core/Rounding.h"
#include "framework/addons/Extensions.h"
#include "game/model/character/Player.h"

namespace tamzo::Gameplay {

void UpdateCharacterActivityConstructable::Build(
    GameTriggersConstructor* constructor, ActivityType activity, UpdateType updateType, float value)
{
    SetConstructor(constructor);
    _activity = activity;
    _updateType = updateType;
    _value = value;
}

Engine::Task<bool> UpdateCharacterActivityConstructable::Trigger()
{
    auto& characteristics = *GetPlayer().Characteristics;
    switch (_updateType) {
    case UpdateType::ReloadTime:
        // Rounded before the cast, which alone would cut 1.9 down to 1.
        Addons::Extensions::AddOrUpdate(characteristics.ActivityReloadTime, _activity,
            static_cast<int>(Engine::RoundToEven(_value)), Engine::Vector2 {0.0F, 0.0F});
        break;
    case UpdateType::Characteristic: {
        const auto& trains = CharacteristicData::ActivityToCharacteristic();
        // An activity without an entry in the map trains nothing, so the step leaves the player as
        // it was.
        if (const auto it = trains.find(_activity); it != trains.end())
            Addons::Extensions::AddOrUpdate(
                characteristics.Characteristics, it->second, _value, Engine::Vector2 {0.0F, 1.0F});
        break;
    }
    }
    co_return true;
}

} // namespace tamzo::Gameplay
