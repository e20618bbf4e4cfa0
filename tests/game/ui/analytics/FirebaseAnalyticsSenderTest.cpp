/*
 * Checks that analytics senders stay silent until an installer hands them the provider, and what
 * they write from then on. Results are read in two places: the journal file, which holds the
 * events sent, and the log lines that a sink collects. An installer needs its manager before
 * Initialize, which is the step that brings the listed senders to life.
 */
#include "game/ui/analytics/FirebaseAnalyticsSender.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/AnalyticsJournal.h"
#include "engine/platform/AnalyticsNames.h"
#include "engine/scene/LifetimeScope.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/DummyAnalytics.h"
#include "game/ui/analytics/AnalyticSendersInstaller.h"
#include "tests/support/QmlScene.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace tamzo;

namespace {
/// A scene scope that offers the analytics manager, as the game's scopes do.
class AnalyticsScope : public Engine::LifetimeScope
{
    Q_OBJECT

public:
    // Static because QML creates the scope itself and a test cannot pass it anything. It is set
    // before the scene loads, and while it is null Configure registers nothing.
    static inline std::shared_ptr<Analytics::AnalyticsManager> Manager;

protected:
    void Configure(Engine::Container& container) override
    {
        if (Manager)
            container.RegisterInstance<Analytics::AnalyticsManager>(Manager);
    }
};

struct Senders : ::testing::Test
{
    // Keeps the log out of the test program's output; the sink below still receives the lines.
    Senders() { Engine::Log::SetQuiet(true); }
    ~Senders() override { Engine::Log::SetQuiet(false); }

    std::vector<std::string> Events() const
    {
        std::vector<std::string> events;
        for (auto& json : Tests::ReadJsonLines(folder / "analytics.jsonl")) {
            // The time differs from run to run, so it is dropped and the rest can be compared as
            // text.
            json.erase("time");
            events.push_back(json.dump());
        }
        return events;
    }

    // Declared before the journal, which opens its file in this folder, and therefore destroyed
    // after it.
    Tests::TempFolder folder;
    Engine::AnalyticsJournal journal {folder.Path()};
    // Declared before `sink`, whose handler appends here, so the list outlives the subscription.
    std::vector<std::string> lines;
    Engine::Subscription sink
        = Engine::Log::AddSink([this](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
};
} // namespace

TEST_F(Senders, SendNothingUntilTheirInstallerHandsThemTheProvider)
{
    auto manager = std::make_shared<Analytics::AnalyticsManager>();
    AnalyticsScope::Manager = manager;
    // The type has to be registered before Load, which looks it up through the import of
    // Doorstep.Tests.
    qmlRegisterType<AnalyticsScope>("Doorstep.Tests", 1, 0, "AnalyticsScope");
    Tests::QmlScene scene;
    auto* root = scene.Load(R"(
import QtQuick
import Doorstep.Game.UI
import Doorstep.Tests
AnalyticsScope {
    AnalyticSendersInstaller { objectName: "installer"; senders: [daySender, quietSender] }
    FirebaseAnalyticsSender {
        id: daySender; objectName: "day"
        eventName: "new_day"; parameters: ({ day: 3, difficulty: "Normal" }); onInitialize: true
    }
    FirebaseAnalyticsSender { id: quietSender; objectName: "quiet"; eventName: "unused" }
    FirebaseAnalyticsSender { objectName: "orphan"; eventName: "never" }
})");
    ASSERT_NE(root, nullptr) << scene.Warnings();
    // This sender is not in the installer's list, so nothing would ever give it a provider.
    auto* orphan = scene.Find<Analytics::FirebaseAnalyticsSender>("orphan");
    orphan->Send(std::string("craft_successful"));
    EXPECT_TRUE(lines.empty()) << "a sender without a provider is silent";

    auto* installer = scene.Find<Analytics::AnalyticSendersInstaller>("installer");
    installer->SetAnalyticsManager(manager);
    // Passes the provider to the listed senders. daySender has onInitialize set and sends at once,
    // which puts new_day ahead of the events sent by hand.
    installer->Initialize();
    auto* quiet = scene.Find<Analytics::FirebaseAnalyticsSender>("quiet");
    quiet->Send(std::string("work_clicked"));
    // An empty parameter set is logged but reaches no journal, hence four log lines below against
    // three events.
    quiet->Send("skipped", Analytics::FirebaseAnalyticsSender::Parameters {});
    quiet->Send(Engine::AnalyticsNames::EventLevelUp,
        Engine::AnalyticsParameter {Engine::AnalyticsNames::ParameterLevel, 4});

    // Parameters given in QML arrive as text, so day 3 is stored as "3", while the typed parameter
    // keeps its 4 a number.
    EXPECT_EQ(Events(),
        (std::vector<std::string> {R"({"event":"new_day","parameters":{"day":"3","difficulty":"Normal"}})",
            R"({"event":"work_clicked"})", R"({"event":"level_up","parameters":{"level":4}})"}));
    EXPECT_EQ(lines,
        (std::vector<std::string> {"FirebaseAnalyticsSender Send new_day and parameters.",
            "FirebaseAnalyticsSender Send work_clicked",
            "FirebaseAnalyticsSender Send skipped and parameters.",
            "FirebaseAnalyticsSender Send level_up and parameters."}));
    EXPECT_TRUE(scene.Warnings().empty()) << scene.Warnings();
}

TEST_F(Senders, AnInstallerWithoutTheCloudProviderSaysSo)
{
    Analytics::AnalyticSendersInstaller installer;
    Analytics::FirebaseAnalyticsSender sender;
    sender.SetEventName("x");
    // Makes the sender eager to send, so an event would turn up if the installer carried on
    // without a provider.
    sender.SetOnInitialize(true);
    installer.AddSender(&sender);
    // The manager holds only the dummy, so the installer finds no provider of the kind it needs,
    // logs one line and nothing is sent.
    installer.SetAnalyticsManager(
        std::make_shared<Analytics::AnalyticsManager>(std::make_shared<Analytics::DummyAnalytics>()));
    installer.Initialize();
    EXPECT_EQ(lines, std::vector<std::string> {"No firebase analytics found!"});
    EXPECT_TRUE(Events().empty());
}

#include "FirebaseAnalyticsSenderTest.moc"
