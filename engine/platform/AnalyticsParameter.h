/*
 * Pairs a name with a value of one of three types, the constructor overloads choosing which type
 * is stored.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace tamzo::Engine {

/// One parameter of an analytics event: a name with a text, whole-number or floating value.
struct AnalyticsParameter
{
    using Value = std::variant<std::string, std::int64_t, double>;

    AnalyticsParameter(std::string name, std::string value)
        : Name(std::move(name))
        , Data(std::move(value))
    { }
    // The pointer must not be null, as a string is built from it.
    AnalyticsParameter(std::string name, const char* value)
        : Name(std::move(name))
        , Data(std::string(value))
    { }
    AnalyticsParameter(std::string name, std::int64_t value)
        : Name(std::move(name))
        , Data(value)
    { }
    // Without this overload a plain `int` would be ambiguous between the 64-bit and the floating
    // constructor.
    AnalyticsParameter(std::string name, int value)
        : Name(std::move(name))
        , Data(static_cast<std::int64_t>(value))
    { }
    AnalyticsParameter(std::string name, double value)
        : Name(std::move(name))
        , Data(value)
    { }

    std::string Name;
    Value Data;

    // The stored type counts too: a whole 1 and a floating 1.0 are not equal.
    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

} // namespace tamzo::Engine
