#pragma once

#include "framework/analytics/AnalyticsManager.h"

namespace tamzo::Analytics {

/// A provider that only logs what it is given.
class DummyAnalytics : public IAnalytics
{
public:
    Addons::ActionOnInitialized& Initialization() override { return _initialization; }
    [[nodiscard]] AnalyticName Name() const override { return AnalyticName::Dummy; }
    bool Initialize() override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const Parameters& parameters) override;
    void DebugLog(const std::string& message) override;

private:
    // Handed out by reference, so the result AnalyticsManager sets is kept here for later callers
    // of Initialization().
    Addons::ActionOnInitialized _initialization;
};

} // namespace tamzo::Analytics
