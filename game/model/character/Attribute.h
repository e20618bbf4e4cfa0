#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/ReactiveDictionary.h"
#include "game/model/config/AttributeKeys.h"

#include <QtCore/QObject>
#include <tsl/ordered_map.h>

#include <memory>

namespace tamzo::Gameplay {

/// One of the character's five attributes (`Attributable::Attribute`): a value between -100 and 100 and
/// the per-minute rates that the game's rules contribute to it, each under its source.
class Attribute
{
    Q_GADGET

public:
    using AttributeType = GameData::AttributeKeys::AttributeType;

    /// Who contributes a per-minute rate.
    enum class PerMinuteSource
    {
        DifficultyInitial = 0,
        Inventory = 1,
        Effects = 2,
        Weather = 3,
        NegativeFromHealth = 4,
        NegativeFromSatiety = 5,
        NegativeFromCheerfulness = 6,
        NegativeFromHappiness = 7,
        NegativeFromTemperature = 8,
        SleepModificator = 9,
    };
    Q_ENUM(PerMinuteSource)

    static constexpr float MIN_VALUE = -100.0F;
    static constexpr float MAX_VALUE = 100.0F;

    /// The source through which an attribute's negative value weighs on the others.
    static const tsl::ordered_map<AttributeType, PerMinuteSource> PER_MINUTE_NEGATIVE_SOURCE;

    /// The stored form: only the value. Rates and the reduction share are rebuilt when a game starts.
    struct DataTransferObject
    {
        float Value = 0.0F;

        template <typename V> void Fields(V& v) { v("Value", Value); }
    };

    Attribute() = default;
    Attribute(const Attribute&) = delete;
    Attribute& operator=(const Attribute&) = delete;

    [[nodiscard]] const Engine::ReactiveProperty<float>& Value() const { return _value; }
    [[nodiscard]] const Engine::ReactiveDictionary<PerMinuteSource, float>& PerMinute() const
    {
        return _perMinute;
    }

    /// Reads as the multiplier of every loss, 1 - r, where r is the share of the loss that is cancelled.
    [[nodiscard]] float ReductionModificator() const { return 1.0F - _reductionModificator; }
    /// Stores the cancelled share r.
    void SetReductionModificator(float share) { _reductionModificator = share; }

    /// The sum of every rate in the table.
    [[nodiscard]] float PerMinuteSummary() const;

    /// Stores `value` clamped to -100..100.
    void Set(float value);
    /// A gain lifts a negative value to 0 first and then raises it; a loss is reduced by the cancelled
    /// share. The result is clamped.
    void Add(float value);

    /// A non-zero rate replaces or adds the source's rate; 0 removes the source.
    void SetPerMinute(PerMinuteSource source, float value);
    /// Adds to the source's rate, adding the source when absent (also with 0).
    void AddPerMinute(PerMinuteSource source, float value);
    void ClearPerMinute() { _perMinute.Clear(); }

    [[nodiscard]] DataTransferObject ToDTO() const { return {_value.Value()}; }
    /// A new attribute holding the stored value, clamped.
    [[nodiscard]] static std::shared_ptr<Attribute> FromDTO(const DataTransferObject& dto);

private:
    Engine::ReactiveDictionary<PerMinuteSource, float> _perMinute;
    Engine::ReactiveProperty<float> _value {MAX_VALUE};
    float _reductionModificator = 0.0F;
};

} // namespace tamzo::Gameplay
