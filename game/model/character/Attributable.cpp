/*
 * Holds a character's attributes by type and applies whole dictionaries of changes or rates to
 * them, leaving the arithmetic to `Attribute`. Passing time takes two steps:
 * `GetAttributesByTimeSpend` works out the changes without altering anything, and `AddAttributes`
 * applies them. Loading goes through `LoadAttributes`, which yields a complete map even from a
 * partial record.
 */
#include "game/model/character/Attributable.h"

#include "game/model/config/Enums.h"

namespace tamzo::Gameplay {

Attributable::Attributable()
    : Attributes(NewAttributes())
{ }

Attributable::AttributeMap Attributable::NewAttributes()
{
    AttributeMap attributes;
    for (const auto type : GameData::Enums::Values<AttributeType>())
        attributes.emplace(type, std::make_shared<Attribute>());
    return attributes;
}

void Attributable::AddAttributes(const AttributeValues& changes)
{
    for (const auto& [type, change] : changes) {
        // Every record of ours holds all five; a change for an attribute it lacks has nothing to change.
        if (const auto it = Attributes.find(type); it != Attributes.end())
            it->second->Add(change);
    }
}

// All changes are computed before one is applied, so an attribute changed early cannot alter the
// rates used for the rest of the same span. A rate sum of -0.5 over 60 minutes gives -30; the
// cancelled share and the clamping come later, in `Attribute::Add`.
Attributable::AttributeValues Attributable::GetAttributesByTimeSpend(int minutes) const
{
    AttributeValues changes;
    for (const auto& [type, attribute] : Attributes)
        changes.emplace(type, attribute->PerMinuteSummary() * static_cast<float>(minutes));
    return changes;
}

// Accumulates: calling it twice with 0.2 for the same source leaves a rate of 0.4.
void Attributable::AddAttributesPerMinuteDictionary(
    Attribute::PerMinuteSource source, const AttributeValues& rates)
{
    for (const auto& [type, rate] : rates) {
        if (const auto it = Attributes.find(type); it != Attributes.end())
            it->second->AddPerMinute(source, rate);
    }
}

// Repeating the call with the same rates changes nothing. A rate of 0 removes the source, while an
// attribute missing from `rates` keeps what it had.
void Attributable::SetAttributesPerMinuteDictionary(
    Attribute::PerMinuteSource source, const AttributeValues& rates)
{
    for (const auto& [type, rate] : rates) {
        if (const auto it = Attributes.find(type); it != Attributes.end())
            it->second->SetPerMinute(source, rate);
    }
}

Attributable::AttributableDataTransferObject Attributable::ToDTO() const
{
    AttributableDataTransferObject dto;
    for (const auto& [type, attribute] : Attributes)
        dto.Attributes.emplace(type, attribute->ToDTO());
    return dto;
}

std::shared_ptr<Attributable> Attributable::FromDTO(const AttributableDataTransferObject& dto)
{
    auto attributable = std::make_shared<Attributable>();
    // Replaces the full set that the constructor made, so pointers to those first attributes must
    // not be kept.
    attributable->Attributes = LoadAttributes(dto.Attributes);
    return attributable;
}

Attributable::AttributeMap Attributable::LoadAttributes(
    const tsl::ordered_map<AttributeType, Attribute::DataTransferObject>& stored)
{
    AttributeMap attributes;
    for (const auto type : GameData::Enums::Values<AttributeType>()) {
        const auto it = stored.find(type);
        attributes.emplace(
            type, it == stored.end() ? std::make_shared<Attribute>() : Attribute::FromDTO(it->second));
    }
    // Keys outside the enumeration are kept, so `ToDTO` writes them out again on the next save.
    for (const auto& [type, value] : stored) {
        if (!attributes.contains(type))
            attributes.emplace(type, Attribute::FromDTO(value));
    }
    return attributes;
}

} // namespace tamzo::Gameplay
