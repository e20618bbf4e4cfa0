#pragma once

#include "engine/core/Json.h"
#include "framework/save/JsonSerializerSettings.h"

namespace tamzo::Save {

/// A plain object that is stored as JSON: what the data-transfer objects of the records have in common.
class IJsonSerializable
{
public:
    virtual ~IJsonSerializable() = default;

    /// The object as it is stored, members in their declared order.
    [[nodiscard]] virtual Engine::Json ToJson(const JsonSerializerSettings& settings) const = 0;
    /// Fills this object, freshly made and holding its defaults, from stored JSON. A member the JSON
    /// lacks keeps its default; one it does not declare is ignored. A member of the wrong kind throws
    /// (the save manager reports the record as unreadable).
    virtual void FromJson(const Engine::Json& json, const JsonSerializerSettings& settings) = 0;
};

} // namespace tamzo::Save
