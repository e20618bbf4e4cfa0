/*
 * Chooses the analytics provider, starts it and puts provider names into text.
 */
#include "framework/analytics/AnalyticsManager.h"

#include "framework/analytics/FirebaseAnalyticsProvider.h"

#include <QMetaEnum>

namespace tamzo::Analytics {

std::string IAnalytics::NameOf(AnalyticName name)
{
    const char* key = QMetaEnum::fromType<AnalyticName>().valueToKey(static_cast<int>(name));
    // A value outside the enum has no key and gives its number: Firebase gives "Firebase", 7 would
    // give "7".
    return key != nullptr ? std::string(key) : std::to_string(static_cast<int>(name));
}

AnalyticsManager::AnalyticsManager(std::shared_ptr<IAnalytics> service)
    : Service(service ? std::move(service) : std::make_shared<FirebaseAnalyticsProvider>())
{ }

void AnalyticsManager::Initialize()
{
    auto& latch = Service->Initialization();
    // Keeps a repeated call from starting the provider again.
    if (!latch.IsInitialized())
        latch.SetResult(Service->Initialize(), "Analytics");
}

} // namespace tamzo::Analytics
