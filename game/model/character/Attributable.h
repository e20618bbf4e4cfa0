#pragma once

#include "game/model/character/Attribute.h"

#include <tsl/ordered_map.h>

#include <memory>

namespace tamzo::Gameplay {

/// What has the five attributes: the base of the character record.
class Attributable
{
public:
    using Attribute = Gameplay::Attribute;
    using AttributeType = Attribute::AttributeType;
    using AttributeMap = tsl::ordered_map<AttributeType, std::shared_ptr<Attribute>>;
    /// Changes or rates per attribute, applied in the dictionary's order.
    using AttributeValues = tsl::ordered_map<AttributeType, float>;

    /// The attributes keyed by the enumeration itself (written by name); the character record stores
    /// its attributes by number instead and does not use this form.
    struct AttributableDataTransferObject
    {
        tsl::ordered_map<AttributeType, Attribute::DataTransferObject> Attributes;

        template <typename V> void Fields(V& v) { v("Attributes", Attributes); }
    };

    /// One attribute at 100 for each type, Health to Temperature.
    Attributable();
    Attributable(const Attributable&) = delete;
    Attributable& operator=(const Attributable&) = delete;

    AttributeMap Attributes;

    /// `Add` on each named attribute, in the order of `changes`.
    void AddAttributes(const AttributeValues& changes);
    /// For every attribute, its rate sum times `minutes`: what that span of time would do.
    [[nodiscard]] AttributeValues GetAttributesByTimeSpend(int minutes) const;
    void AddAttributesByTimeSpend(int minutes) { AddAttributes(GetAttributesByTimeSpend(minutes)); }
    void AddAttributesPerMinuteDictionary(Attribute::PerMinuteSource source, const AttributeValues& rates);
    void SetAttributesPerMinuteDictionary(Attribute::PerMinuteSource source, const AttributeValues& rates);

    [[nodiscard]] AttributableDataTransferObject ToDTO() const;
    [[nodiscard]] static std::shared_ptr<Attributable> FromDTO(const AttributableDataTransferObject& dto);

    /// A new attribute for each of the five types, in their order.
    [[nodiscard]] static AttributeMap NewAttributes();
    /// The stored attributes, values clamped, completed with a new attribute for each type the record
    /// lacks: the five types first in their order, then any other stored number as it stands.
    [[nodiscard]] static AttributeMap LoadAttributes(
        const tsl::ordered_map<AttributeType, Attribute::DataTransferObject>& stored);
};

} // namespace tamzo::Gameplay
