#pragma once

#include "framework/ads/AdService.h"

#include <string>
#include <vector>

namespace tamzo::Tests {

/// An advertisement network that answers as the test tells it: loaded or not, shown or not, watched
/// to the end or closed early.
class FakeAds : public Ads::AdService
{
public:
    bool loads = true;
    bool shows = true;
    bool watched = true;
    std::vector<std::string> shown;

    [[nodiscard]] AdServiceName Name() const override { return AdServiceName::Appodeal; }

protected:
    void ServiceInitialize(const std::string&, Result result) override { result(true); }
    bool ServiceIsAdLoaded(AdType) override { return loads; }
    void ServiceLoadAd(AdType, Result result) override { result(loads); }
    void ServiceShowInterstitial(const std::string& name, Action onShow, Action onClosed) override
    {
        if (!shows)
            return;
        shown.push_back(name);
        if (onShow)
            onShow();
        if (onClosed)
            onClosed();
    }
    void ServiceShowRewarded(const std::string& name, Action onShow, Result onReward) override
    {
        if (!shows)
            return;
        shown.push_back(name);
        if (onShow)
            onShow();
        if (onReward)
            onReward(watched);
    }
};

} // namespace tamzo::Tests
