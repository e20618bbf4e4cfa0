#pragma once

#include "framework/ads/AdService.h"

#include <memory>
#include <string>

namespace tamzo::Ads {

/// Owns the process's advertisement service and starts it.
class AdManager
{
public:
    /// Without a service the manager holds the game's own, an `AppodealAds`.
    explicit AdManager(std::shared_ptr<AdService> service = nullptr);

    std::shared_ptr<AdService> Service;

    /// Starts the service with the network's application key unless it is up; its latch reports under
    /// "<name> Ads".
    void Initialize(const std::string& key);
};

} // namespace tamzo::Ads
