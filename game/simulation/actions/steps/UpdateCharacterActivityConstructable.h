/*
 * Pairs an activity with a value, while the update type decides whether that value goes to the
 * trained characteristic or to the reload time. Build or the QML properties fill the step, and
 * Trigger reads it when it runs. The activity passes to QML as a number, cast both ways.
 */
#pragma once

#include "game/model/character/CharacteristicData.h"
#include "game/simulation/actions/Constructable.h"

namespace tamzo::Gameplay {

/// Trains the characteristic of an activity, or adds to the activity's reload time.
class UpdateCharacterActivityConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int activity READ ActivityNumber WRITE SetActivityNumber)
    Q_PROPERTY(
        tamzo::Gameplay::UpdateCharacterActivityConstructable::UpdateType updateType MEMBER _updateType)
    Q_PROPERTY(float value MEMBER _value)

public:
    enum class UpdateType
    {
        Characteristic = 0,
        ReloadTime = 1,
    };
    Q_ENUM(UpdateType)
    using ActivityType = CharacteristicData::ActivityType;

    using Constructable::Constructable;

    void Build(
        GameTriggersConstructor* constructor, ActivityType activity, UpdateType updateType, float value);

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override { return {}; }

    [[nodiscard]] int ActivityNumber() const { return static_cast<int>(_activity); }
    void SetActivityNumber(int activity) { _activity = static_cast<ActivityType>(activity); }

private:
    ActivityType _activity = ActivityType::Bathhouse;
    UpdateType _updateType = UpdateType::Characteristic;
    // A fraction counts in full for a characteristic but is rounded to a whole number for a reload
    // time.
    float _value = 0.0F;
};

} // namespace tamzo::Gameplay
