/*
 * Drives the ad component's day counter by raising the saved world's day number, then reads which
 * ads the fake network recorded as shown. Start must come first, since it injects the save and the
 * ad manager before the component starts.
 */
#include "app/ads/AdEveryNDay.h"
#include "engine/core/FrameLoop.h"
#include "tests/app/ads/FakeAds.h"

#include <gtest/gtest.h>

using namespace tamzo;

namespace {
struct AdEveryNDayTest : ::testing::Test
{
    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope current {loop};
    std::shared_ptr<Tests::FakeAds> ads = std::make_shared<Tests::FakeAds>();
    std::shared_ptr<Save::SlotSave> save = std::make_shared<Save::SlotSave>();
    Ads::AdEveryNDay component;

    void Start(int days)
    {
        ads->Initialization.SetResult(true, "");
        component._save.Set(save);
        component._adManager.Set(std::make_shared<Ads::AdManager>(ads));
        component.SetDaysWithoudAd(days);
        ASSERT_TRUE(component.StartIn(nullptr));
        component.Initialize();
    }
    void NewDay() { save->World->DayNumber.Set(save->World->DayNumber.Value() + 1); }
};
} // namespace

TEST_F(AdEveryNDayTest, AsksOnTheThirdDayChangeAndAgainEveryDayUntilOneIsShown)
{
    Start(3);
    NewDay();
    NewDay();
    EXPECT_TRUE(ads->shown.empty());
    // The count goes from 3 to 2 and 1 over the first two days, then to 0 and -1 on two refusals;
    // the ad shown on the fifth day sets it back to 3.
    ads->shows = false;
    NewDay();
    NewDay();
    EXPECT_EQ(component.DaysPassed(), -1) << "refused twice, so still counting down";
    ads->shows = true;
    NewDay();
    EXPECT_EQ(ads->shown, std::vector<std::string> {"GameEveryNDay"});
    EXPECT_EQ(component.DaysPassed(), 3);
    NewDay();
    NewDay();
    EXPECT_EQ(ads->shown.size(), 1U);
}

TEST_F(AdEveryNDayTest, WithOneDayAsksOnEveryDayChangeButNotForTheDayItStartsOn)
{
    Start(1);
    EXPECT_TRUE(ads->shown.empty());
    NewDay();
    loop.Advance(100.0); // past the interstitial cooldown
    NewDay();
    EXPECT_EQ(ads->shown.size(), 2U);
}
