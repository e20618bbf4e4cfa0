#pragma once

namespace tamzo::Save {

/// How a record's data-transfer object is written to JSON and read back.
///
/// A default-made value is the serializer's plain behaviour (what old saves were written with);
/// `SaveManager::JsonSettings` is what every current record uses.
struct JsonSerializerSettings
{
    /// Members whose value is null are left out of the written JSON.
    bool IgnoreNullValues = false;
    /// A polymorphic member whose stored object's class differs from the declared one carries that
    /// class's name in "$type", and is built from that name when read back.
    bool AutoTypeNames = false;
};

} // namespace tamzo::Save
