/*
 * Keeps the event and parameter names as compile-time strings, so that callers share one spelling;
 * changing a value changes the name that gets recorded.
 */
#pragma once

namespace tamzo::Engine {

/// The analytics service's standard event and parameter names.
struct AnalyticsNames
{
    static constexpr const char* EventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* EventLevelUp = "level_up";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterLevel = "level";
    static constexpr const char* ParameterItemName = "item_name";
};

} // namespace tamzo::Engine
