/*
 * Opens the platform services on a temporary folder and checks what they install, what they refuse
 * and the exact wording of each refusal.
 */
#include "engine/platform/PlatformServices.h"
#include "engine/core/Preferences.h"
#include "engine/platform/AnalyticsJournal.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tamzo;

TEST(PlatformServices, OpensTheDataFolderOnceAndNamesEachFault)
{
    Tests::TempFolder folder;
    std::string error;
    auto services = Engine::PlatformServices::Open(error, folder.Path());
    ASSERT_TRUE(services) << error;
    EXPECT_EQ(&Engine::Preferences::Current(), &services->Prefs());
    ASSERT_NE(Engine::AnalyticsJournal::Current(), nullptr);
    Engine::AnalyticsJournal::Current()->LogEvent("new_day");
    EXPECT_TRUE(std::filesystem::exists(folder / "analytics.jsonl"));

    // The first services object is still alive and holds the folder, so this check has to come
    // before the reset below.
    EXPECT_EQ(Engine::PlatformServices::Open(error, folder.Path()), nullptr);
    EXPECT_EQ(error, "another Doorstep is already running with the data folder " + folder.Path().string());
    services.reset();
    EXPECT_EQ(Engine::AnalyticsJournal::Current(), nullptr);

    // The value "short" has 5 characters, which is where the 5 in the expected message comes from.
    const auto config = folder.Write("bad.json", R"({"saveIv": "short"})");
    setenv("DOORSTEP_CONFIG", config.c_str(), 1);
    EXPECT_EQ(Engine::PlatformServices::Open(error, folder.Path()), nullptr);
    EXPECT_EQ(error, "settings: " + config.string() + ": \"saveIv\" must be 16 characters, not 5");
    unsetenv("DOORSTEP_CONFIG");
}
