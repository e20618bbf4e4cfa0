#include "framework/ads/AdManager.h"

#include "framework/ads/AppodealAds.h"

namespace tamzo::Ads {

AdManager::AdManager(std::shared_ptr<AdService> service)
    : Service(service ? std::move(service) : std::make_shared<AppodealAds>())
{ }

void AdManager::Initialize(const std::string& key)
{
    if (Service->Initialization.IsInitialized())
        return;
    // The service lives as long as the manager holds it; the weak reference keeps a late answer harmless.
    Service->Initialize(key, [weak = std::weak_ptr<AdService>(Service)](bool result) {
        if (auto service = weak.lock())
            service->Initialization.SetResult(result, AdService::NameOf(service->Name()) + " Ads");
    });
}

} // namespace tamzo::Ads
