#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/ReactiveDictionary.h"

#include <QtCore/QObject>
#include <tsl/ordered_map.h>

#include <memory>

namespace tamzo::Gameplay {

/// The character's fitness (`Player::CharacteristicData`): trained characteristics, the fitness-centre
/// pass and each activity's cooldown.
class CharacteristicData
{
    Q_GADGET

public:
    enum class CharacteristicType
    {
        Power = 0,
        Endurance = 1,
        Agility = 2,
    };
    Q_ENUM(CharacteristicType)

    enum class ActivityType
    {
        Bathhouse = 0,
        LiftingDumbbells = 1,
        PullBarbell = 2,
        BoxWithBum = 3,
        BoxWithGopnik = 4,
        ExerciseBike = 5,
        RunOnTrack = 6,
    };
    Q_ENUM(ActivityType)

    struct CharacteristicDataDataTransferObject
    {
        int FitnessCenterHours = 0;
        tsl::ordered_map<int, float> Characteristics;
        tsl::ordered_map<int, int> ActivityReloadTime;

        template <typename V> void Fields(V& v)
        {
            v("FitnessCenterHours", FitnessCenterHours);
            v("Characteristics", Characteristics);
            v("ActivityReloadTime", ActivityReloadTime);
        }
    };

    CharacteristicData() = default;
    CharacteristicData(const CharacteristicData&) = delete;
    CharacteristicData& operator=(const CharacteristicData&) = delete;

    /// Which characteristic an activity trains; the bathhouse trains none.
    [[nodiscard]] static const tsl::ordered_map<ActivityType, CharacteristicType>& ActivityToCharacteristic();

    /// Minutes (not hours) left on the fitness-centre pass.
    Engine::ReactiveProperty<int> FitnessCenterHours;
    /// Trained level per characteristic; an entry appears when it is first trained.
    Engine::ReactiveDictionary<CharacteristicType, float> Characteristics;
    /// Minutes until each activity can be done again.
    Engine::ReactiveDictionary<ActivityType, int> ActivityReloadTime;

    [[nodiscard]] CharacteristicDataDataTransferObject ToDTO() const;
    [[nodiscard]] static std::unique_ptr<CharacteristicData> FromDTO(
        const CharacteristicDataDataTransferObject& dto);
};

} // namespace tamzo::Gameplay
