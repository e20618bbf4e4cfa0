/*
 * Passes advert requests on to the mediation network and turns the network's events back into the
 * callers' callbacks. A load or show request first stores its callbacks in the fields of its kind,
 * then asks the network. The answer comes later through the On... methods, which call what is
 * stored. Interstitial and rewarded adverts keep separate fields, so one kind does not disturb the
 * other. ServiceInitialize registers this object as listener for both kinds, and the destructor
 * withdraws it.
 */
#include "framework/ads/AppodealAds.h"

#include "engine/core/Log.h"

namespace tamzo::Ads {

namespace {
const char* Text(bool value)
{
    return value ? "True" : "False";
}
// Skips an empty callback, so a caller may leave one out and an event does no harm when it has
// nobody to tell.
void Call(const AdService::Action& action)
{
    if (action)
        action();
}
void Call(const AdService::Result& result, bool value)
{
    if (result)
        result(value);
}
} // namespace

AppodealAds::AppodealAds(Engine::HouseAds& network)
    : _network(network)
{ }

AppodealAds::~AppodealAds()
{
    // The network may outlive this object and would keep a dangling pointer. Comparing with this
    // first leaves a listener that has since taken the place untouched.
    if (_network.InterstitialCallbacks() == this)
        _network.SetInterstitialCallbacks(nullptr);
    if (_network.RewardedVideoCallbacks() == this)
        _network.SetRewardedVideoCallbacks(nullptr);
}

void AppodealAds::ServiceInitialize(const std::string& key, Result result)
{
    Engine::Log::Info("Appodeal Initialize");
    _network.SetInterstitialCallbacks(this);
    _network.SetRewardedVideoCallbacks(this);
    // Connected before Initialize is called, so the answer is not missed if the network raises it
    // during that call. The lambda keeps its own copy of result.
    _initialized = _network.Initialized.Connect([result] { Call(result, true); });
    _network.Initialize(key, Engine::HouseAds::INTERSTITIAL | Engine::HouseAds::REWARDED_VIDEO);
}

bool AppodealAds::ServiceIsAdLoaded(AdType type)
{
    if (type == AdType::Interstitial) {
        const bool loaded = _network.IsLoaded(Engine::HouseAds::INTERSTITIAL);
        DebugLog(std::string("Is Interstitial Ready: ") + Text(loaded));
        return loaded;
    }
    if (type == AdType::Rewarded) {
        const bool loaded = _network.IsLoaded(Engine::HouseAds::REWARDED_VIDEO);
        DebugLog(std::string("Is Rewarded Ready: ") + Text(loaded));
        return loaded;
    }
    // Reached for an AdType other than the two above; the network is not asked.
    return false;
}

void AppodealAds::ServiceLoadAd(AdType type, Result result)
{
    if (type == AdType::Interstitial) {
        DebugLog("Load Interstitial");
        // Stored before Cache, so an event raised inside that call already finds the new callback
        // and not the previous one.
        _onLoadInterstitial = std::move(result);
        _network.Cache(Engine::HouseAds::INTERSTITIAL);
    } else if (type == AdType::Rewarded) {
        DebugLog("Load Rewarded");
        _onLoadRewarded = std::move(result);
        _network.Cache(Engine::HouseAds::REWARDED_VIDEO);
    }
}

void AppodealAds::ServiceShowInterstitial(const std::string& name, Action onShow, Action onClosed)
{
    DebugLog("Show Interstitial");
    // Both callbacks must be in place before Show, which may raise its events at once.
    _onInterstitialShow = std::move(onShow);
    _onInterstitialClosed = std::move(onClosed);
    if (_network.IsLoaded(Engine::HouseAds::INTERSTITIAL))
        _network.Show(Engine::HouseAds::SHOW_INTERSTITIAL, name);
}

void AppodealAds::ServiceShowRewarded(const std::string& name, Action onShow, Result onReward)
{
    DebugLog("Show Rewarded");
    _onRewardedShow = std::move(onShow);
    _onReward = std::move(onReward);
    if (_network.IsLoaded(Engine::HouseAds::REWARDED_VIDEO))
        _network.Show(Engine::HouseAds::SHOW_REWARDED_VIDEO, name);
}

void AppodealAds::OnInterstitialLoaded(bool isPrecache)
{
    DebugLog(std::string("OnInterstitialLoaded, isPrecache: ") + Text(isPrecache));
    // A precached advert counts as loaded too; isPrecache only reaches the log.
    Call(_onLoadInterstitial, true);
}

void AppodealAds::OnInterstitialFailedToLoad()
{
    DebugLog("OnInterstitialFailedToLoad");
    Call(_onLoadInterstitial, false);
}

void AppodealAds::OnInterstitialShown()
{
    DebugLog("OnInterstitialShown");
    Call(_onInterstitialShow);
}

void AppodealAds::OnInterstitialShowFailed()
{
    DebugLog("OnInterstitialShowFailed");
    Call(_onInterstitialShow);
}

void AppodealAds::OnInterstitialClosed()
{
    DebugLog("OnInterstitialClosed");
    Call(_onInterstitialClosed);
}

void AppodealAds::OnInterstitialClicked()
{
    DebugLog("OnInterstitialClicked");
}

void AppodealAds::OnInterstitialExpired()
{
    DebugLog("OnInterstitialExpired");
}

void AppodealAds::OnRewardedVideoLoaded(bool isPrecache)
{
    DebugLog(std::string("OnRewardedVideoLoaded, isPrecache: ") + Text(isPrecache));
    Call(_onLoadRewarded, true);
}

void AppodealAds::OnRewardedVideoFailedToLoad()
{
    DebugLog("OnRewardedVideoFailedToLoad");
    Call(_onLoadRewarded, false);
}

void AppodealAds::OnRewardedVideoShown()
{
    DebugLog("OnRewardedVideoShown");
    Call(_onRewardedShow);
}

void AppodealAds::OnRewardedVideoClosed(bool finished)
{
    DebugLog(std::string("OnRewardedVideoClosed, finished: ") + Text(finished));
    // Answers the rewarded request: true when the video was finished, false when it was closed
    // early.
    Call(_onReward, finished);
}

// Only logs; the caller learns of the reward from OnRewardedVideoClosed.
void AppodealAds::OnRewardedVideoFinished(double amount, std::string currency)
{
    char text[32];
    // %g keeps six significant digits and drops trailing zeros: 5.0 gives "5" and 0.25 gives
    // "0.25", well within the 32 characters.
    std::snprintf(text, sizeof text, "%g", amount);
    DebugLog("OnRewardedVideoFinished, amount: " + std::string(text) + "; currency: " + currency);
}

void AppodealAds::OnRewardedVideoShowFailed()
{
    DebugLog("OnRewardedVideoShowFailed");
}

void AppodealAds::OnRewardedVideoExpired()
{
    DebugLog("OnRewardedVideoExpired");
}

void AppodealAds::OnRewardedVideoClicked()
{
    DebugLog("OnRewardedVideoClicked");
}

} // namespace tamzo::Ads
