#pragma once

#include "engine/core/Lifetime.h"
#include "framework/addons/ActionOnInitialized.h"

#include <QObject>

#include <functional>
#include <string>

namespace tamzo::Ads {

/// The game's advertisement service: interstitials with a cooldown between them, rewarded videos whose
/// completion the caller turns into a reward, and loading on demand.
///
/// Every request names its owner: the service outlives scenes, so a callback whose owner has gone by the
/// time the network answers is dropped instead of called.
class AdService
{
    Q_GADGET

public:
    enum class AdType
    {
        Interstitial = 0,
        Rewarded = 1
    };
    Q_ENUM(AdType)
    enum class AdServiceName
    {
        IronSource = 0,
        Appodeal = 1,
        GamePush = 2
    };
    Q_ENUM(AdServiceName)

    using Action = std::function<void()>;
    using Result = std::function<void(bool)>;

    static constexpr int ADS_COOLDOWN = 90;
    static constexpr int ADS_LOAD_ATTEMPTS = 1;

    AdService() = default;
    virtual ~AdService() = default;
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    Addons::ActionOnInitialized Initialization;

    [[nodiscard]] virtual AdServiceName Name() const = 0;

    /// Starts the network; `result` hears whether it came up ("Error Initializeing" is logged otherwise).
    void Initialize(const std::string& key, Result result);
    bool IsAdLoaded(AdType type);
    void LoadAd(const Engine::Lifetime& owner, AdType type, Result result);
    /// Refused (through `onErrorLoading`) while the service is down or cooling down; loads first when
    /// nothing is loaded. A shown interstitial starts the 90-second cooldown of scaled time.
    void ShowInterstitial(const Engine::Lifetime& owner, const std::string& name, Action onErrorLoading,
        Action onShow, Action onClose, const Action& onCooldown);
    /// Ignores the cooldown. `onReward` hears whether the video was watched to its end.
    void ShowRewarded(const Engine::Lifetime& owner, const std::string& name, Action onShow,
        Action onErrorLoading, Result onReward);
    void DebugLog(const std::string& message);

    [[nodiscard]] bool IsUnderCooldown() const { return _adUnderCooldown; }
    static std::string NameOf(AdServiceName name);

protected:
    virtual void ServiceInitialize(const std::string& key, Result result) = 0;
    virtual bool ServiceIsAdLoaded(AdType type) = 0;
    virtual void ServiceLoadAd(AdType type, Result result) = 0;
    virtual void ServiceShowInterstitial(const std::string& name, Action onShow, Action onClosed) = 0;
    virtual void ServiceShowRewarded(const std::string& name, Action onShow, Result onReward) = 0;

private:
    // The callbacks below are already tied to their owner.
    void Load(AdType type, Result result);
    void Interstitial(const std::string& name, Action onErrorLoading, Action onShow, Action onClose);
    void Rewarded(const std::string& name, Action onShow, Action onErrorLoading, Result onReward);
    void StartCooldown();

    int _attempts = ADS_LOAD_ATTEMPTS;
    bool _adUnderCooldown = false;
    Engine::Lifetime _lifetime;
};

} // namespace tamzo::Ads
