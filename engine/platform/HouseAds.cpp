/*
 * Plays the part of an advert network: a loaded advert is one flag per type, and a shown one is
 * the card held in _showing. Cache sets the flag a frame later, Show spends it and stops scaled
 * time, and both the card's timer and Close end in Finish, which restores time and tells the
 * listeners. A listener may be unset, so its pointer is checked before use.
 */
#include "engine/platform/HouseAds.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace tamzo::Engine {

std::vector<std::string> HouseAds::DefaultAdverts()
{
    return {"VadorarezadeShop", "ZadizoraMarket", "TroechkaShop", "MinimarketBald", "Pharmacy",
        "Cheburechnaya", "FastFoodGopdokalc", "ClubMagicCity"};
}

HouseAds::HouseAds(std::vector<std::string> adverts)
    : _adverts(std::move(adverts))
{ }

HouseAds& HouseAds::Shared()
{
    static HouseAds network;
    return network;
}

void HouseAds::Initialize(const std::string& appKey, int adTypes)
{
    (void)appKey; // house adverts need no account; the key only identifies a real network's app
    (void)adTypes;
    _initialized = true;
    Initialized.OnNext();
}

bool HouseAds::IsLoaded(int adType) const
{
    if (adType == INTERSTITIAL)
        return _interstitialLoaded;
    if (adType == REWARDED_VIDEO)
        return _rewardedLoaded;
    return false;
}

void HouseAds::Cache(int adType)
{
    if (adType != INTERSTITIAL && adType != REWARDED_VIDEO)
        return;
    const bool filled = !_adverts.empty();
    // The outcome waits a frame, so the listener is never called from inside Cache; it is looked
    // up when the frame comes, not now.
    _lifetime.Add(FrameLoop::Current().NextFrame([this, adType, filled] {
        if (adType == INTERSTITIAL) {
            _interstitialLoaded = filled;
            if (_interstitial != nullptr) {
                if (filled)
                    _interstitial->OnInterstitialLoaded(false);
                else
                    _interstitial->OnInterstitialFailedToLoad();
            }
        } else {
            _rewardedLoaded = filled;
            if (_rewarded != nullptr) {
                if (filled)
                    _rewarded->OnRewardedVideoLoaded(false);
                else
                    _rewarded->OnRewardedVideoFailedToLoad();
            }
        }
    }));
}

void HouseAds::Show(int showStyle, const std::string& placement)
{
    const bool rewarded = showStyle == SHOW_REWARDED_VIDEO;
    if (showStyle != SHOW_INTERSTITIAL && !rewarded)
        return;
    bool& loaded = rewarded ? _rewardedLoaded : _interstitialLoaded;
    // A refusal leaves the loaded flag alone, so an advert turned down because another card is up
    // can still be shown afterwards.
    if (!loaded || _showing) {
        if (rewarded && _rewarded != nullptr)
            _rewarded->OnRewardedVideoShowFailed();
        if (!rewarded && _interstitial != nullptr)
            _interstitial->OnInterstitialShowFailed();
        return;
    }
    loaded = false;
    Card card;
    card.Rewarded = rewarded;
    card.Placement = placement;
    // A set flag means Cache found adverts, so the divisor is not zero. With the eight default
    // shops the ninth card takes 8 % 8 = 0, the first shop again.
    card.Caption = "HouseAds/" + _adverts[_nextAdvert++ % _adverts.size()];

    auto& loop = FrameLoop::Current();
    _heldTimeScale = loop.TimeScale();
    loop.SetTimeScale(0.0F);
    _shownAt = loop.Now(Clock::Unscaled);
    _showing = card;
    // The timer must run on the unscaled clock: scaled time has just been stopped.
    _cardTimer = loop.After(CARD_SECONDS, Clock::Unscaled, [this] { Finish(true); });
    CardShown.OnNext(card);
    if (rewarded && _rewarded != nullptr)
        _rewarded->OnRewardedVideoShown();
    if (!rewarded && _interstitial != nullptr)
        _interstitial->OnInterstitialShown();
}

double HouseAds::SecondsLeft() const
{
    if (!_showing)
        return 0.0;
    const double shown = FrameLoop::Current().Now(Clock::Unscaled) - _shownAt;
    return std::max(0.0, _showing->Duration - shown);
}

void HouseAds::Close()
{
    if (_showing)
        Finish(false);
}

void HouseAds::Finish(bool finished)
{
    const Card card = *_showing;
    // Cleared before anyone is told, so a Close made from a handler below finds no card and cannot
    // finish it twice.
    _showing.reset();
    _cardTimer.Dispose();
    FrameLoop::Current().SetTimeScale(_heldTimeScale);
    CardClosed.OnNext(finished);
    if (card.Rewarded) {
        if (_rewarded != nullptr) {
            if (finished)
                _rewarded->OnRewardedVideoFinished(1.0, "coins");
            _rewarded->OnRewardedVideoClosed(finished);
        }
    } else if (_interstitial != nullptr) {
        _interstitial->OnInterstitialClosed();
    }
}

} // namespace tamzo::Engine
