#pragma once

#include "engine/core/Json.h"
#include "framework/save/JsonSerializerSettings.h"

#include <memory>
#include <optional>

namespace tamzo::Save {

template <typename T> struct StoredForm;

/// Writes the members that a record lists in its `Fields` into a JSON object, in the listed order.
/// A member without a value (an empty optional, a null pointer) is null, and left out when the
/// settings ignore null values.
class JsonWriter
{
public:
    JsonWriter(Engine::Json& object, const JsonSerializerSettings& settings)
        : _object(object)
        , _settings(settings)
    { }

    template <typename T> void operator()(const char* name, const T& value)
    {
        if constexpr (IsOptional<T>::value) {
            if (!value) {
                if (!_settings.IgnoreNullValues)
                    _object[name] = nullptr;
                return;
            }
        }
        _object[name] = StoredForm<T>::Write(value, _settings);
    }

private:
    template <typename T> struct IsOptional : std::false_type
    { };
    template <typename T> struct IsOptional<std::optional<T>> : std::true_type
    { };
    template <typename T> struct IsOptional<std::shared_ptr<T>> : std::true_type
    { };

    Engine::Json& _object;
    const JsonSerializerSettings& _settings;
};

} // namespace tamzo::Save
