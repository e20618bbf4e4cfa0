#include "app/settings/Settings.h"

#include <gtest/gtest.h>

using namespace tamzo;

TEST(Settings, TurnsTheSliderIntoFramesPerSecondInStepsOfFiveRoundingHalvesToEven)
{
    const std::vector<std::pair<float, int>> cases {
        {0.0F, 30}, {0.3F, 60}, {1.0F, 130}, {0.125F, 40}, {0.5F, 80}, {-0.2F, 15}, {-0.3F, 15}, {0.02F, 30}};
    for (const auto& [slider, fps] : cases)
        EXPECT_EQ(Gameplay::Settings::GetFps(slider), fps) << "slider " << slider;
    // A stored rate puts the slider where it reads back as that rate.
    for (const int fps : {30, 45, 60, 95, 130})
        EXPECT_EQ(Gameplay::Settings::GetFps(static_cast<float>(fps - 30) / 100.0F), fps);
}
