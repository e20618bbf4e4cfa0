/*
 * Builds the managers as shared pointers that a test can hold and also register, with the services
 * manager resting on a dummy account and the save manager on those services. A test calls
 * RegisterIn to offer them for injection, and ReportAll or single latches when start-up should go
 * on.
 */
#pragma once

#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/DummyAnalytics.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/save/SaveManager.h"
#include "framework/services/DummyServices.h"
#include "framework/services/ServicesManager.h"

#include "engine/scene/Container.h"

#include <memory>

namespace tamzo::Tests {

/// The five managers of the global scope, over offline services whose latches a test reports by hand.
struct Managers
{
    // Declaration order matters: members are initialized from top to bottom, so `account` must
    // exist before `services`, and `services` before `saves`.
    std::shared_ptr<GameServices::DummyServices> account = std::make_shared<GameServices::DummyServices>();
    std::shared_ptr<GameServices::ServicesManager> services
        = std::make_shared<GameServices::ServicesManager>(account);
    std::shared_ptr<Ads::AdManager> ads = std::make_shared<Ads::AdManager>();
    std::shared_ptr<Analytics::AnalyticsManager> analytics
        = std::make_shared<Analytics::AnalyticsManager>(std::make_shared<Analytics::DummyAnalytics>());
    std::shared_ptr<Localization::LocalizationManager> localization
        = std::make_shared<Localization::LocalizationManager>();
    std::shared_ptr<Save::SaveManager> saves
        = std::make_shared<Save::SaveManager>(services, Save::SaveManager::SaveType::CloudAndLocal, 4);

    // The dummy account isn't registered itself; resolved code reaches it through the
    // ServicesManager.
    void RegisterIn(Engine::Container& container) const
    {
        container.RegisterInstance<GameServices::ServicesManager>(services);
        container.RegisterInstance<Ads::AdManager>(ads);
        container.RegisterInstance<Analytics::AnalyticsManager>(analytics);
        container.RegisterInstance<Localization::LocalizationManager>(localization);
        container.RegisterInstance<Save::SaveManager>(saves);
    }
    /// Every latch reports `result`, in the start-up order.
    void ReportAll(bool result) const
    {
        analytics->Service->Initialization().SetResult(result, "");
        ads->Service->Initialization.SetResult(result, "");
        localization->Initiazlization.SetResult(result, "");
        account->Initialization().SetResult(result, "");
        // Gets true whatever `result` is, so ReportAll(false) still has the save manager report
        // success.
        saves->Initialization.SetResult(true, "");
    }
};

} // namespace tamzo::Tests
