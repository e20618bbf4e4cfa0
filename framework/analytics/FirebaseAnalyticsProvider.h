#pragma once

#include "engine/platform/AnalyticsParameter.h"
#include "framework/analytics/AnalyticsManager.h"

#include <vector>

namespace tamzo::Analytics {

/// The game's analytics provider: events go to the analytics journal of the data folder.
class FirebaseAnalyticsProvider : public IAnalytics
{
public:
    Addons::ActionOnInitialized& Initialization() override { return _initialization; }
    [[nodiscard]] AnalyticName Name() const override { return AnalyticName::Firebase; }
    bool Initialize() override { return true; }
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const Parameters& parameters) override;
    /// The senders' form: an empty array sends nothing.
    void LogEvent(const std::string& eventName, const std::vector<Engine::AnalyticsParameter>& parameters);
    void DebugLog(const std::string& message) override;

private:
    Addons::ActionOnInitialized _initialization;
};

} // namespace tamzo::Analytics
