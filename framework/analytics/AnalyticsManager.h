#pragma once

#include "framework/analytics/IAnalytics.h"

#include <memory>

namespace tamzo::Analytics {

/// Owns the process's analytics provider and starts it.
class AnalyticsManager
{
public:
    using IAnalytics = Analytics::IAnalytics;

    /// Without a provider the manager holds the game's own, a `FirebaseAnalyticsProvider`.
    explicit AnalyticsManager(std::shared_ptr<IAnalytics> service = nullptr);

    std::shared_ptr<IAnalytics> Service;

    /// Sets the provider's latch from its answer under "Analytics", unless it is up already.
    void Initialize();
};

} // namespace tamzo::Analytics
