/*
 * Checks when a repeated start through the manager reaches the service, and what the dummy service
 * answers to its callers. A counting subclass reports whatever result the test has set, while the
 * dummy's replies are caught through callbacks and a log sink. Both tests silence the log while
 * they work and restore it at the end of that work.
 */
#include "framework/services/ServicesManager.h"
#include "engine/core/Log.h"
#include "framework/services/DummyServices.h"

#include <gtest/gtest.h>

using namespace tamzo;

namespace {
/// Counts starts and reports what the test tells it to.
class CountingServices : public GameServices::DummyServices
{
public:
    void Initialize() override
    {
        ++starts;
        // The result is reported before this returns, so a test has to set it before calling the
        // manager.
        Initialization().SetResult(nextResult, "Counting");
    }
    int starts = 0;
    bool nextResult = false;
};
} // namespace

TEST(ServicesManager, StartsAgainOnlyWhileTheServiceIsDown)
{
    Engine::Log::SetQuiet(true);
    auto service = std::make_shared<CountingServices>();
    GameServices::ServicesManager manager(service);
    manager.Initialize();
    EXPECT_EQ(service->starts, 1);
    manager.Initialize(); // reported false: tried again
    EXPECT_EQ(service->starts, 2);
    service->nextResult = true;
    manager.Initialize();
    manager.Initialize(); // up: left alone
    EXPECT_EQ(service->starts, 3);
    Engine::Log::SetQuiet(false);
}

TEST(DummyServices, AnswersAtOnceWithNothingAndReportsItselfDown)
{
    std::vector<std::string> lines;
    Engine::Log::SetQuiet(true);
    // The expected lines arrive although the log is quiet: quieting does not cut off sinks.
    auto sink
        = Engine::Log::AddSink([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    GameServices::DummyServices dummy;
    bool waited = false;
    dummy.Initialization().AddAction([&](bool result) { waited = !result; });
    dummy.Initialize();
    // An empty optional is not equal to false, so the check below also fails if the callback never
    // ran.
    std::optional<bool> saved;
    dummy.Save("save0", "text", [&](bool ok) { saved = ok; });
    bool loaded = false;
    dummy.LoadData("save0", [&](const std::optional<std::string>& text) { loaded = !text.has_value(); });
    dummy.SignOut();
    Engine::Log::SetQuiet(false);
    EXPECT_TRUE(waited);
    EXPECT_EQ(saved, false);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(lines,
        (std::vector<std::string> {"Dummy: Initialize", "Dummy Initialized: False", "Dummy: SaveGame: save0",
            "Dummy: Load Data save0", "SignOut"}));
}
