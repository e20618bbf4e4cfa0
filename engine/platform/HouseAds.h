#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Reactive.h"

#include <optional>
#include <string>
#include <vector>

namespace tamzo::Engine {

/// The advertisement network of this build: house adverts for the city's own shops.
///
/// It speaks as a mediation SDK does, with ad-type masks (1 interstitial, 4 rewarded video), show styles
/// (1 interstitial, 32 rewarded video) and listener events, so that the advertisement service above it
/// is the one a phone build would use. An advert is a card shown for five seconds of real time, which the
/// player may close early; while it shows the game's scaled clock stands still. The scene draws the card
/// from `CardShown` and `CardClosed` and closes it with `Close()`.
class HouseAds
{
public:
    static constexpr int INTERSTITIAL = 1;
    static constexpr int REWARDED_VIDEO = 4;
    static constexpr int SHOW_INTERSTITIAL = 1;
    static constexpr int SHOW_REWARDED_VIDEO = 32;
    static constexpr double CARD_SECONDS = 5.0;

    class InterstitialListener
    {
    public:
        virtual ~InterstitialListener() = default;
        virtual void OnInterstitialLoaded(bool isPrecache) = 0;
        virtual void OnInterstitialFailedToLoad() = 0;
        virtual void OnInterstitialShowFailed() = 0;
        virtual void OnInterstitialShown() = 0;
        virtual void OnInterstitialClosed() = 0;
        virtual void OnInterstitialClicked() = 0;
        virtual void OnInterstitialExpired() = 0;
    };
    class RewardedVideoListener
    {
    public:
        virtual ~RewardedVideoListener() = default;
        virtual void OnRewardedVideoLoaded(bool isPrecache) = 0;
        virtual void OnRewardedVideoFailedToLoad() = 0;
        virtual void OnRewardedVideoShowFailed() = 0;
        virtual void OnRewardedVideoShown() = 0;
        virtual void OnRewardedVideoFinished(double amount, std::string currency) = 0;
        virtual void OnRewardedVideoClosed(bool finished) = 0;
        virtual void OnRewardedVideoExpired() = 0;
        virtual void OnRewardedVideoClicked() = 0;
    };

    /// What the scene shows while an advert runs.
    struct Card
    {
        bool Rewarded = false;
        std::string Placement;
        /// The shop's texts, "HouseAds/<shop>": its name and its line, split by "|".
        std::string Caption;
        double Duration = CARD_SECONDS;
    };

    /// The shops that advertise, by their content keys.
    static std::vector<std::string> DefaultAdverts();

    explicit HouseAds(std::vector<std::string> adverts = DefaultAdverts());
    HouseAds(const HouseAds&) = delete;
    HouseAds& operator=(const HouseAds&) = delete;

    /// The network of this process.
    static HouseAds& Shared();

    void SetInterstitialCallbacks(InterstitialListener* listener) { _interstitial = listener; }
    void SetRewardedVideoCallbacks(RewardedVideoListener* listener) { _rewarded = listener; }
    [[nodiscard]] InterstitialListener* InterstitialCallbacks() const { return _interstitial; }
    [[nodiscard]] RewardedVideoListener* RewardedVideoCallbacks() const { return _rewarded; }

    /// Raised by `Initialize`, with or without a network.
    Subject<> Initialized;
    void Initialize(const std::string& appKey, int adTypes);
    [[nodiscard]] bool IsInitialized() const { return _initialized; }

    [[nodiscard]] bool IsLoaded(int adType) const;
    /// Loads an advert of the type; the listener hears of it in the next frame. With no shop to advertise
    /// nothing can load.
    void Cache(int adType);
    /// Shows a loaded advert of the style; one that is not loaded, or a second card, fails to show.
    void Show(int showStyle, const std::string& placement);

    Subject<Card> CardShown;
    /// Raised with whether the card ran to its end.
    Subject<bool> CardClosed;
    [[nodiscard]] const std::optional<Card>& Showing() const { return _showing; }
    [[nodiscard]] double SecondsLeft() const;
    /// The player closes the card: before its end a rewarded video earns nothing.
    void Close();

private:
    void Finish(bool finished);

    std::vector<std::string> _adverts;
    std::size_t _nextAdvert = 0;
    bool _initialized = false;
    bool _interstitialLoaded = false;
    bool _rewardedLoaded = false;
    InterstitialListener* _interstitial = nullptr;
    RewardedVideoListener* _rewarded = nullptr;
    std::optional<Card> _showing;
    double _shownAt = 0.0;
    float _heldTimeScale = 1.0F;
    Subscription _cardTimer;
    Lifetime _lifetime;
};

} // namespace tamzo::Engine
