/*
 * Forwards events to the current analytics journal. The dictionary form is turned into a list and
 * passed to the list form, which does the writing.
 */
#include "framework/analytics/FirebaseAnalyticsProvider.h"

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsJournal.h"

namespace tamzo::Analytics {

void FirebaseAnalyticsProvider::LogEvent(const std::string& eventName)
{
    // Without a current journal the event is dropped silently.
    if (auto* journal = Engine::AnalyticsJournal::Current())
        journal->LogEvent(eventName);
}

void FirebaseAnalyticsProvider::LogEvent(const std::string& eventName, const Parameters& parameters)
{
    if (parameters.empty())
        return;
    std::vector<Engine::AnalyticsParameter> list;
    list.reserve(parameters.size());
    // Walks the ordered map in insertion order, so the journal gets the parameters as the caller
    // added them.
    for (const auto& [name, value] : parameters)
        list.emplace_back(name, value);
    // The vector argument selects the list overload, so this does not recurse.
    LogEvent(eventName, list);
}

void FirebaseAnalyticsProvider::LogEvent(
    const std::string& eventName, const std::vector<Engine::AnalyticsParameter>& parameters)
{
    if (parameters.empty())
        return;
    if (auto* journal = Engine::AnalyticsJournal::Current())
        journal->LogEvent(eventName, parameters);
}

void FirebaseAnalyticsProvider::DebugLog(const std::string& message)
{
    Engine::Log::Info("Firebase Analytics: " + message);
}

} // namespace tamzo::Analytics
