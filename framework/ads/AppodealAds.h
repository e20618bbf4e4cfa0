#pragma once

#include "engine/platform/HouseAds.h"
#include "framework/ads/AdService.h"

namespace tamzo::Ads {

/// The advertisement service over the build's mediation network (house adverts here).
///
/// Each stored callback is replaced by the next request of its kind and never cleared, so a later event
/// of that kind calls it again; callbacks reach here already tied to their owners.
class AppodealAds : public AdService,
                    public Engine::HouseAds::RewardedVideoListener,
                    public Engine::HouseAds::InterstitialListener
{
public:
    explicit AppodealAds(Engine::HouseAds& network = Engine::HouseAds::Shared());
    ~AppodealAds() override;

    [[nodiscard]] AdServiceName Name() const override { return AdServiceName::Appodeal; }

    void OnRewardedVideoLoaded(bool isPrecache) override;
    void OnRewardedVideoFailedToLoad() override;
    void OnRewardedVideoShowFailed() override;
    void OnRewardedVideoShown() override;
    void OnRewardedVideoFinished(double amount, std::string currency) override;
    void OnRewardedVideoClosed(bool finished) override;
    void OnRewardedVideoExpired() override;
    void OnRewardedVideoClicked() override;
    void OnInterstitialLoaded(bool isPrecache) override;
    void OnInterstitialFailedToLoad() override;
    void OnInterstitialShowFailed() override;
    void OnInterstitialShown() override;
    void OnInterstitialClosed() override;
    void OnInterstitialClicked() override;
    void OnInterstitialExpired() override;

protected:
    void ServiceInitialize(const std::string& key, Result result) override;
    bool ServiceIsAdLoaded(AdType type) override;
    void ServiceLoadAd(AdType type, Result result) override;
    void ServiceShowInterstitial(const std::string& name, Action onShow, Action onClosed) override;
    void ServiceShowRewarded(const std::string& name, Action onShow, Result onReward) override;

private:
    Engine::HouseAds& _network;
    Engine::Subscription _initialized;
    Result _onLoadInterstitial;
    Result _onLoadRewarded;
    Action _onInterstitialShow;
    Action _onInterstitialClosed;
    Action _onRewardedShow;
    Result _onReward;
};

} // namespace tamzo::Ads
