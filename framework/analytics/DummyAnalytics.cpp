/*
 * Writes events to the log in place of sending them, with each line passing through DebugLog for
 * its prefix.
 */
#include "framework/analytics/DummyAnalytics.h"

#include "engine/core/Log.h"

namespace tamzo::Analytics {

bool DummyAnalytics::Initialize()
{
    DebugLog("Initialize");
    return true;
}

void DummyAnalytics::LogEvent(const std::string& eventName)
{
    DebugLog("LogEvent: " + eventName);
}

void DummyAnalytics::LogEvent(const std::string& eventName, const Parameters& /*parameters*/)
{
    // Notes only that parameters were given, not their names or values.
    DebugLog("LogEvent: " + eventName + " + parameters");
}

void DummyAnalytics::DebugLog(const std::string& message)
{
    Engine::Log::Info("Dummy Analytics: " + message);
}

} // namespace tamzo::Analytics
