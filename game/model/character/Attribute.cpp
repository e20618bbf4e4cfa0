/*
 * Keeps one value within its limits and a table of per-minute rates by source. Value changes pass
 * through `Set`, which clamps them; the rates do not move the value themselves and are only summed
 * for a caller to apply.
 */
#include "game/model/character/Attribute.h"

#include <algorithm>

namespace tamzo::Gameplay {

// Each attribute has its own source, so penalties from two negative attributes can stand side by
// side in one rate table.
const tsl::ordered_map<Attribute::AttributeType, Attribute::PerMinuteSource>
    Attribute::PER_MINUTE_NEGATIVE_SOURCE {
        {AttributeType::Health, PerMinuteSource::NegativeFromHealth},
        {AttributeType::Satiety, PerMinuteSource::NegativeFromSatiety},
        {AttributeType::Cheerfulness, PerMinuteSource::NegativeFromCheerfulness},
        {AttributeType::Happiness, PerMinuteSource::NegativeFromHappiness},
        {AttributeType::Temperature, PerMinuteSource::NegativeFromTemperature},
    };

float Attribute::PerMinuteSummary() const
{
    float sum = 0.0F;
    for (const auto& [source, rate] : _perMinute)
        sum += rate;
    return sum;
}

void Attribute::Set(float value)
{
    _value.Set(std::clamp(value, MIN_VALUE, MAX_VALUE));
}

// A gain of 10 at -30 gives 10, not -20. A loss of 10 at 50 with a cancelled share of 0.25 gives
// 42.5. Zero takes the loss branch, so it does not lift a negative value to 0.
void Attribute::Add(float value)
{
    const float current = _value.Value();
    if (value > 0.0F)
        Set(std::max(current, 0.0F) + value);
    else
        Set(current + ReductionModificator() * value);
}

void Attribute::SetPerMinute(PerMinuteSource source, float value)
{
    if (value != 0.0F)
        _perMinute.Set(source, value);
    else
        _perMinute.Remove(source);
}

// Unlike `SetPerMinute`, rates that cancel out, such as 0.5 and then -0.5, leave the source in the
// table at 0.
void Attribute::AddPerMinute(PerMinuteSource source, float value)
{
    if (const auto rate = _perMinute.TryGet(source))
        _perMinute.Set(source, *rate + value);
    else
        _perMinute.Add(source, value);
}

std::shared_ptr<Attribute> Attribute::FromDTO(const DataTransferObject& dto)
{
    auto attribute = std::make_shared<Attribute>();
    attribute->Set(dto.Value);
    return attribute;
}

} // namespace tamzo::Gameplay
