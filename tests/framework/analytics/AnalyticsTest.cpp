/*
 * Checks both analytics services that AnalyticsManager can hold. A manager built without arguments
 * gets the Firebase provider, whose events are read back from the journal file in a temporary
 * folder; a manager given the dummy is judged by captured log lines. In both tests Initialize
 * comes first and events then go through the manager's Service. The provider is never handed the
 * journal here, so the test relies on the journal object being alive while events are logged.
 */
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/AnalyticsJournal.h"
#include "engine/platform/AnalyticsNames.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/DummyAnalytics.h"
#include "framework/analytics/FirebaseAnalyticsProvider.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace tamzo;

TEST(Analytics, TheProviderJournalsEventsAndDropsEmptyParameterLists)
{
    Tests::TempFolder folder;
    Engine::AnalyticsJournal journal(folder.Path());
    Engine::Log::SetQuiet(true);
    Analytics::AnalyticsManager manager;
    manager.Initialize();
    // A repeated call must do no harm: the service still counts as initialized, and the journal
    // below holds no extra lines.
    manager.Initialize();
    Engine::Log::SetQuiet(false);
    ASSERT_TRUE(manager.Service->Initialization().IsInitialized());
    EXPECT_EQ(manager.Service->Name(), Analytics::IAnalytics::AnalyticName::Firebase);

    // A cast to a reference throws std::bad_cast on a wrong type, so the test stops here instead
    // of using a null pointer.
    auto& provider = dynamic_cast<Analytics::FirebaseAnalyticsProvider&>(*manager.Service);
    provider.LogEvent("work_clicked");
    provider.LogEvent("nothing", Analytics::IAnalytics::Parameters {});
    provider.LogEvent("nothing", std::vector<Engine::AnalyticsParameter> {});
    Analytics::IAnalytics::Parameters parameters;
    // Inserted in reverse alphabetical order, so a container that sorts its keys would fail the
    // check on the dumped text.
    parameters["b"] = "2";
    parameters["a"] = "1";
    provider.LogEvent("pair", parameters);
    journal.SetUserId("user-1");
    provider.LogEvent(Engine::AnalyticsNames::EventEarnVirtualCurrency,
        std::vector<Engine::AnalyticsParameter> {{Engine::AnalyticsNames::ParameterValue, 50}});

    // Read while the journal is still open, so each event must already be on disk. Five events
    // were logged; the two with empty lists leave no line, which gives three.
    const auto lines = Tests::ReadJsonLines(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "work_clicked");
    EXPECT_FALSE(lines[0].contains("parameters"));
    EXPECT_EQ(lines[1]["parameters"].dump(), R"({"b":"2","a":"1"})") << "the dictionary's order is kept";
    EXPECT_EQ(lines[2]["event"], "earn_virtual_currency");
    EXPECT_EQ(lines[2]["parameters"]["value"], 50);
    EXPECT_EQ(lines[2]["user"], "user-1");
}

TEST(Analytics, TheDummyOnlyLogs)
{
    std::vector<std::string> lines;
    Engine::Log::SetQuiet(true);
    auto sink
        = Engine::Log::AddSink([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    Analytics::AnalyticsManager manager(std::make_shared<Analytics::DummyAnalytics>());
    manager.Initialize();
    manager.Service->LogEvent("x");
    manager.Service->LogEvent("y", Analytics::IAnalytics::Parameters {{"k", "v"}});
    Engine::Log::SetQuiet(false);
    // Comparing the whole list also proves that nothing else was logged, and that parameters are
    // only hinted at, not printed.
    EXPECT_EQ(lines,
        (std::vector<std::string> {"Dummy Analytics: Initialize", "Analytics Initialized: True",
            "Dummy Analytics: LogEvent: x", "Dummy Analytics: LogEvent: y + parameters"}));
}
