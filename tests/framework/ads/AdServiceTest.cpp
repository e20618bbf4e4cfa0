/*
 * Runs the advert service against the house network on a frame loop advanced by hand, from request
 * through card to callbacks. The fixture wires loop, network, manager and owner together; a test
 * calls Start, requests an advert and lets time pass with Run. Callbacks are tied to an owner's
 * lifetime, and a showing card stops the scaled clock until it closes, which matters wherever
 * cooldown seconds are counted. A variant with an empty advert list covers failed loads.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/platform/HouseAds.h"
#include "framework/ads/AdManager.h"
#include "framework/ads/AppodealAds.h"
#include "framework/ads/HouseAdCard.h"

#include <gtest/gtest.h>

using namespace tamzo;
using Ads::AdService;

namespace {
struct Adverts : ::testing::Test
{
    explicit Adverts(std::vector<std::string> shops = Engine::HouseAds::DefaultAdverts())
        : network(std::move(shops))
    {
        Engine::Log::SetQuiet(true);
    }
    ~Adverts() override { Engine::Log::SetQuiet(false); }

    void Start()
    {
        manager.Initialize("ef8df1b17321d2a24d25c6d42ab8868d8105255a829fd028");
        ASSERT_TRUE(service().Initialization.IsInitialized());
    }
    void Run(double seconds)
    {
        // The small margin absorbs rounding in the sum: ten times 0.1 adds up to slightly less
        // than 1.0, and without it Run(1.0) would make an eleventh step.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.1)
            loop.Advance(0.1);
    }
    AdService& service() { return *manager.Service; }

    /// Requests an interstitial and answers what happened: "error", or "shown" (then closed after the card).
    std::string Interstitial()
    {
        // Stays "nothing" if no callback answers. The close handler appends instead of assigning,
        // so "shown, closed" also proves the order of the two.
        std::string outcome = "nothing";
        service().ShowInterstitial(
            owner, "GameEveryNDay", [&] { outcome = "error"; }, [&] { outcome = "shown"; },
            [&] { outcome += ", closed"; }, nullptr);
        // Runs half a second longer than a card lasts, which leaves room for loading. The time
        // passes even after a refusal, and the cooldown test relies on that.
        Run(Engine::HouseAds::CARD_SECONDS + 0.5);
        return outcome;
    }

    // The order matters: the loop and its scope are built before the network and the manager and
    // destroyed after them, and the network exists before the provider that is given it.
    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope loopScope {loop};
    Engine::HouseAds network;
    Ads::AdManager manager {std::make_shared<Ads::AppodealAds>(network)};
    Engine::Lifetime owner;
};

struct NoFill : Adverts
{
    NoFill()
        : Adverts({})
    { }
};
} // namespace

TEST_F(Adverts, NothingShowsBeforeTheNetworkIsUp)
{
    EXPECT_EQ(Interstitial(), "error");
    bool error = false;
    // Start has not been called and no frame runs before the check, so the error has to arrive
    // inside this call.
    service().ShowRewarded(
        owner, "GameRevive", nullptr, [&] { error = true; }, nullptr);
    EXPECT_TRUE(error);
}

TEST_F(Adverts, AnInterstitialCoolsDownForNinetyScaledSecondsAndRewardedVideosIgnoreIt)
{
    Start();
    EXPECT_EQ(Interstitial(), "shown, closed");
    EXPECT_TRUE(service().IsUnderCooldown());
    EXPECT_EQ(Interstitial(), "error");

    // Starts empty, which tells a request that was not answered from one answered with false.
    std::optional<bool> reward;
    service().ShowRewarded(owner, "MenuGetCurrency", nullptr, nullptr, [&](bool r) { reward = r; });
    Run(Engine::HouseAds::CARD_SECONDS + 0.5);
    EXPECT_EQ(reward, true) << "a rewarded video is shown during the cooldown";

    // Paused, the cooldown stands still however long it waits.
    loop.SetTimeScale(0.0F);
    Run(200.0);
    EXPECT_EQ(Interstitial(), "error");
    loop.SetTimeScale(1.0F);
    // 6.4 scaled seconds have passed since the show: the cards held the clock while they showed.
    Run(83.0);
    // This refused request still runs 5.5 seconds of frames, and they carry the clock from 89.4
    // past the limit of 90 for the next one.
    EXPECT_EQ(Interstitial(), "error") << "89.4 seconds after the show";
    EXPECT_EQ(Interstitial(), "shown, closed") << "94.9 seconds after it";
}

TEST_F(Adverts, TheCardHoldsTheClocksAndAnEarlyCloseEarnsNothing)
{
    Start();
    // A scale other than 1 shows that closing the card restores the earlier value and does not
    // simply reset it to 1.
    loop.SetTimeScale(0.5F);
    std::vector<std::string> events;
    auto shown = network.CardShown.Connect([&](const Engine::HouseAds::Card& card) {
        events.push_back("card " + card.Caption + (card.Rewarded ? " rewarded" : ""));
    });
    service().ShowRewarded(
        owner, "GameRevive", [&] { events.emplace_back("show"); }, nullptr,
        [&](bool r) { events.emplace_back(r ? "reward" : "no reward"); });
    Run(0.2);
    ASSERT_TRUE(network.Showing());
    EXPECT_EQ(loop.TimeScale(), 0.0F);
    const double scaledBefore = loop.Now(Engine::Clock::Scaled);
    Run(2.0);
    EXPECT_EQ(loop.Now(Engine::Clock::Scaled), scaledBefore);
    // The countdown follows real time although the scaled clock stands still. The tolerance covers
    // the frames spent loading within the first 0.2 seconds.
    EXPECT_NEAR(network.SecondsLeft(), 3.0, 0.15);
    network.Close();
    EXPECT_EQ(loop.TimeScale(), 0.5F) << "the scale from before the card comes back";
    EXPECT_EQ(
        events, (std::vector<std::string> {"card HouseAds/VadorarezadeShop rewarded", "show", "no reward"}));
}

TEST_F(Adverts, ACallbackWhoseOwnerIsGoneIsNotCalled)
{
    Start();
    int calls = 0;
    {
        Engine::Lifetime scene;
        // All three callbacks count, so zero also rules out an error being reported to the closed
        // scene.
        service().ShowRewarded(
            scene, "GameRevive", [&] { ++calls; }, [&] { ++calls; }, [&](bool) { ++calls; });
    } // the scene closes while the advert loads
    Run(Engine::HouseAds::CARD_SECONDS + 0.5);
    EXPECT_EQ(calls, 0);
}

TEST_F(NoFill, AFailedLoadAnswersOnceAndBlocksInterstitialsOnly)
{
    Start();
    int errors = 0;
    service().ShowRewarded(
        owner, "MenuGetCurrency", nullptr, [&] { ++errors; }, nullptr);
    Run(0.5);
    EXPECT_EQ(errors, 1);
    // A failed load starts the cooldown as well, which is why the interstitial below is refused.
    EXPECT_TRUE(service().IsUnderCooldown());
    EXPECT_EQ(Interstitial(), "error") << "refused at once, without loading";

    service().ShowRewarded(
        owner, "MenuGetCurrency", nullptr, [&] { ++errors; }, nullptr);
    Run(0.5);
    EXPECT_EQ(errors, 2) << "a rewarded video still tries to load";
    // Long enough to pass the 90 seconds even if they are counted from the second failure.
    Run(91.0);
    EXPECT_FALSE(service().IsUnderCooldown());
}

TEST_F(Adverts, TheSceneCardFollowsTheAdvertAndClosesIt)
{
    Start();
    Ads::HouseAdCard card;
    card.SetNetwork(network);
    int changes = 0;
    QObject::connect(&card, &Ads::HouseAdCard::cardChanged, [&] { ++changes; });
    std::optional<bool> reward;
    service().ShowRewarded(owner, "MenuGetCurrency", nullptr, nullptr, [&](bool r) { reward = r; });
    Run(0.2);
    ASSERT_TRUE(card.Showing());
    EXPECT_TRUE(card.Rewarded());
    EXPECT_EQ(card.Placement(), "MenuGetCurrency");
    EXPECT_EQ(card.Caption(), "HouseAds/VadorarezadeShop");
    Run(1.0);
    EXPECT_NEAR(card.SecondsLeft(), 4.0, 0.15) << "real time passes while the game's clock stands";
    card.Close();
    EXPECT_FALSE(card.Showing());
    EXPECT_EQ(reward, false);
    // One change for the card appearing and one for it going; the seconds running down in between
    // must not raise the signal.
    EXPECT_EQ(changes, 2);
}
