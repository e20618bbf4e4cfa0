/*
 * Puts owner checks, load retries and a cooldown between callers and an ad network's virtual
 * hooks. The public requests tie each callback to its owner once, and private methods carry on
 * with the wrapped ones. A show request with nothing loaded goes through Load and, on success,
 * starts over from its first check. Initialize only passes the outcome on: its caller must record
 * it in Initialization, as requests are refused until then.
 */
#include "framework/ads/AdService.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"

#include <QMetaEnum>

namespace tamzo::Ads {

namespace {
template <typename... Args>
std::function<void(Args...)> Owned(const Engine::Lifetime& owner, std::function<void(Args...)> fn)
{
    // An empty callback stays empty, so the test in Call still recognises it; calling an empty
    // std::function would throw.
    if (!fn)
        return nullptr;
    return owner.Guard(std::move(fn));
}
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

std::string AdService::NameOf(AdServiceName name)
{
    // valueToKey returns null for a number outside the enum, which is then written as digits.
    const char* key = QMetaEnum::fromType<AdServiceName>().valueToKey(static_cast<int>(name));
    return key != nullptr ? std::string(key) : std::to_string(static_cast<int>(name));
}

void AdService::DebugLog(const std::string& message)
{
    Engine::Log::Info(NameOf(Name()) + " Ads: " + message);
}

void AdService::Initialize(const std::string& key, Result result)
{
    ServiceInitialize(key, [this, result = std::move(result)](bool initialized) {
        if (!initialized)
            DebugLog("Error Initializeing");
        Call(result, initialized);
    });
}

bool AdService::IsAdLoaded(AdType type)
{
    return ServiceIsAdLoaded(type);
}

void AdService::LoadAd(const Engine::Lifetime& owner, AdType type, Result result)
{
    Load(type, Owned(owner, std::move(result)));
}

void AdService::Load(AdType type, Result result)
{
    // Early answers come before Load returns, so the result can run inside the request itself.
    if (!Initialization.IsInitialized()) {
        Call(result, false);
        return;
    }
    if (ServiceIsAdLoaded(type)) {
        Call(result, true);
        return;
    }
    ServiceLoadAd(type, [this, type, result = std::move(result)](bool loaded) {
        if (loaded) {
            Call(result, true);
            return;
        }
        // The failure that finds 1 gives up. With ADS_LOAD_ATTEMPTS at 1 that is the first; from a
        // full count of 3, the first two failures would load again and the third would end it.
        // Both ad types share the count.
        if (_attempts-- == 1) {
            Call(result, false);
            _attempts = ADS_LOAD_ATTEMPTS;
            // A failed load of either type holds back interstitials for ADS_COOLDOWN; rewarded
            // videos ignore it.
            StartCooldown();
            return;
        }
        Load(type, result);
    });
}

void AdService::ShowInterstitial(const Engine::Lifetime& owner, const std::string& name,
    Action onErrorLoading, Action onShow, Action onClose, const Action& /*onCooldown: never called*/)
{
    Interstitial(name, Owned(owner, std::move(onErrorLoading)), Owned(owner, std::move(onShow)),
        Owned(owner, std::move(onClose)));
}

void AdService::Interstitial(const std::string& name, Action onErrorLoading, Action onShow, Action onClose)
{
    if (!Initialization.IsInitialized() || _adUnderCooldown) {
        Call(onErrorLoading);
        return;
    }
    if (!ServiceIsAdLoaded(AdType::Interstitial)) {
        // Starting over repeats the cooldown check, since a cooldown may have begun while the ad
        // was loading.
        Load(AdType::Interstitial,
            [this, name, onErrorLoading = std::move(onErrorLoading), onShow = std::move(onShow),
                onClose = std::move(onClose)](bool loaded) {
                if (loaded)
                    Interstitial(name, onErrorLoading, onShow, onClose);
                else
                    Call(onErrorLoading);
            });
        return;
    }
    // The cooldown counts from the moment the ad is shown, not from its closing.
    ServiceShowInterstitial(
        name,
        [this, onShow = std::move(onShow)] {
            Call(onShow);
            _adUnderCooldown = true;
            StartCooldown();
        },
        std::move(onClose));
}

void AdService::ShowRewarded(const Engine::Lifetime& owner, const std::string& name, Action onShow,
    Action onErrorLoading, Result onReward)
{
    Rewarded(name, Owned(owner, std::move(onShow)), Owned(owner, std::move(onErrorLoading)),
        Owned(owner, std::move(onReward)));
}

void AdService::Rewarded(const std::string& name, Action onShow, Action onErrorLoading, Result onReward)
{
    if (!Initialization.IsInitialized()) {
        Call(onErrorLoading);
        return;
    }
    if (ServiceIsAdLoaded(AdType::Rewarded)) {
        ServiceShowRewarded(name, std::move(onShow), std::move(onReward));
        return;
    }
    Load(AdType::Rewarded,
        [this, name, onShow = std::move(onShow), onErrorLoading = std::move(onErrorLoading),
            onReward = std::move(onReward)](bool loaded) {
            if (loaded)
                Rewarded(name, onShow, onErrorLoading, onReward);
            else
                Call(onErrorLoading);
        });
}

void AdService::StartCooldown()
{
    // Set here because a failed load arrives without the flag. The timers are kept in _lifetime,
    // since their callbacks write to this service.
    _adUnderCooldown = true;
    // Each start runs its own timer; whichever ends first frees interstitials again.
    _lifetime.Add(Engine::FrameLoop::Current().After(
        ADS_COOLDOWN, Engine::Clock::Scaled, [this] { _adUnderCooldown = false; }));
}

} // namespace tamzo::Ads
