/*
 * Checks the Firebase service against a loopback server: signing in, storing records, deleting an
 * account, and what callers are told while the service is down. Initialize leads to one result,
 * reported inside the call when the setup is unusable and through the event loop when the network
 * is involved. Record operations depend on that result: up, they send requests; down, they answer
 * at once and log. Writes to one record go out one after another, and the removal of an account
 * has its own place in that order, which the last test follows step by step.
 */
#include "framework/services/FirebaseServices.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/platform/cloud/GoogleSignIn.h"
#include "tests/support/EventPump.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using namespace tamzo;
using GameServices::FirebaseServices;
using Tests::LoopbackServer;
using Tests::PumpUntil;
using Route = LoopbackServer::Route;
using Fault = LoopbackServer::Fault;

namespace {

class FirebaseServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Ann has a name and a picture, Bob neither, so the two accounts cover both outcomes of
        // the picture request.
        server.AddAccount({"refresh-of-ann", "ann-id", "Ann", true});
        server.AddAccount({"refresh-of-bob", "bob-id", "", false});
        setenv(Engine::GoogleSignIn::REFRESH_TOKEN_VARIABLE, "refresh-of-ann", 1);
        Engine::Log::SetQuiet(true);
    }
    void TearDown() override
    {
        Engine::Log::SetQuiet(false);
        unsetenv(Engine::GoogleSignIn::REFRESH_TOKEN_VARIABLE);
    }
    std::unique_ptr<FirebaseServices> Make(bool withClientId = true)
    {
        auto service = std::make_unique<FirebaseServices>(Engine::CloudAddresses {
            server.GoogleTokenAddress(), server.SignInAddress(), server.DatabaseAddress()});
        // Leaving the ID out is the simplest way to get a service that is down without touching
        // the network.
        if (withClientId)
            service->WebClientID = "12345678901-abcdefghijklmnopqrstuvwxyz012345.apps.example.com";
        return service;
    }
    // Waits for WasInitialized, which turns true for success and failure alike, and then returns
    // IsInitialized, which is true for success only. Waiting for the latter would run into the
    // timeout whenever the sign-in fails.
    bool Start(FirebaseServices& service)
    {
        service.Initialize();
        EXPECT_TRUE(PumpUntil([&] { return service.Initialization().WasInitialized(); }));
        return service.Initialization().IsInitialized();
    }
    // The added line break pins the end of the line, so "Firebase: GameReady" is not found in a
    // longer message that merely begins that way.
    [[nodiscard]] bool Logged(const std::string& line) const
    {
        return log.find(line + "\n") != std::string::npos;
    }

    Tests::QtApplication application;
    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope scope {loop};
    LoopbackServer server;
    std::string log;
    Engine::Subscription sink = Engine::Log::AddSink(
        [this](Engine::LogLevel, std::string_view line) { log += std::string(line) + "\n"; });
};

} // namespace

TEST_F(FirebaseServicesTest, SignsInWithNameAndPicture)
{
    auto service = Make();
    ASSERT_TRUE(Start(*service));
    EXPECT_TRUE(service->IsDependencyResolved());
    EXPECT_EQ(service->Username(), "Ann");
    EXPECT_TRUE(Logged("Firebase Initialized: True"));
    // The picture is fetched separately and may arrive after the sign-in has been reported, so it
    // needs a wait of its own.
    ASSERT_TRUE(PumpUntil([&] { return !service->UserSprite().isNull(); }));
    EXPECT_EQ(service->UserSprite().size(), QSize(3, 2));

    // A user without a picture signs in all the same.
    setenv(Engine::GoogleSignIn::REFRESH_TOKEN_VARIABLE, "refresh-of-bob", 1);
    auto other = Make();
    ASSERT_TRUE(Start(*other));
    // Leaves time for a picture request that should not happen; the count of 1 afterwards is Ann's
    // alone.
    Tests::PumpFor(20);
    EXPECT_TRUE(other->UserSprite().isNull());
    EXPECT_EQ(server.CountOf(Route::Photo), 1U);
}

TEST_F(FirebaseServicesTest, StartsDownWithoutAClientIdAndWithUnusableAddresses)
{
    auto service = Make(false);
    service->Initialize();
    EXPECT_TRUE(service->Initialization().WasInitialized()) << "reported inside the call";
    EXPECT_FALSE(service->Initialization().IsInitialized());
    // A missing client ID leaves the dependencies resolved; only an unusable address, as in the
    // next case, makes this false.
    EXPECT_TRUE(service->IsDependencyResolved());
    EXPECT_EQ(server.Requests().size(), 0U);

    // Only the first address lacks HTTPS, and the logged reason has to name exactly that one. The
    // service is refused before any request, so the result is there without pumping.
    FirebaseServices plain(
        Engine::CloudAddresses {"http://cloud.example.org/token", "https://a/b", "https://a/c"});
    plain.WebClientID = "12345678901-abcdefghijklmnopqrstuvwxyz012345.apps.example.com";
    plain.Initialize();
    EXPECT_FALSE(plain.Initialization().IsInitialized());
    EXPECT_FALSE(plain.IsDependencyResolved());
    EXPECT_TRUE(Logged(
        "Could not resolve all Firebase dependencies: the Google token address is not an HTTPS address"));

    // No network: the sign-in fails and reports false.
    server.SetFault(Route::GoogleToken, Fault::Drop);
    // Unlike the two cases above, this setup is valid and fails on the network, so the result
    // comes later and Start() has to pump for it.
    auto offline = Make();
    EXPECT_FALSE(Start(*offline));
    EXPECT_TRUE(Logged("Firebase Initialized: False"));
}

TEST_F(FirebaseServicesTest, WhileDownEveryRecordOperationAnswersAtOnceAndLogs)
{
    auto service = Make(false);
    service->Initialize();
    // Answers and log lines go into one list, so the comparison also fixes their order: Save and
    // LoadData call back first and log second, all before the call returns.
    std::vector<std::string> order;
    Engine::Subscription watch = Engine::Log::AddSink([&](Engine::LogLevel, std::string_view line) {
        if (line.find("called but service not initialized") != std::string_view::npos)
            order.emplace_back(line);
    });
    service->Save("save0", "text", [&](bool ok) { order.emplace_back(ok ? "true" : "false"); });
    service->LoadData(
        "save0", [&](std::optional<std::string> data) { order.push_back(data ? *data : "none"); });
    service->DeleteData("save0");
    service->DeleteAccount();
    EXPECT_EQ(order,
        (std::vector<std::string> {"false", "Firebase: SaveGame called but service not initialized", "none",
            "Firebase: LoadData called but service not initialized",
            "Firebase: DeleteData called but service not initialized",
            "Firebase: DeleteAccount called but service not initialized"}));
    EXPECT_EQ(server.Requests().size(), 0U);
}

TEST_F(FirebaseServicesTest, TheHooksItDoesNotServeOnlyLog)
{
    auto service = Make();
    std::optional<bool> updated;
    // The two leaderboard calls differ: an update answers false at once, while GetLeaderboard does
    // not call back here, so a caller must not hold anything open until it does.
    service->UpdateLeaderboard(500, [&](bool ok) { updated = ok; });
    EXPECT_EQ(updated, false);
    bool loaded = false;
    service->GetLeaderboard(GameServices::IGameServices::IGSLeaderboardStart::TopScores, 10, nullptr,
        [&](const std::optional<GameServices::IGameServices::Leaderboard>&) { loaded = true; });
    EXPECT_FALSE(loaded);
    service->ReportAchievement("first", 1);
    service->SetGameplayState(true);
    service->ReviewRequest();
    service->GameReady();
    for (const auto* line :
        {"Firebase: UpdateLeaderboard NotImplemented", "Firebase: GetLeaderboard NotImplemented",
            "Firebase: ReportAchievement NotImplemented", "Firebase: SetGameplayState NotImplemented",
            "Firebase: ReviewRequest NotImplemented", "Firebase: GameReady"})
        EXPECT_TRUE(Logged(line)) << line;
    EXPECT_EQ(service->Name(), GameServices::IGameServices::Service::Firebase);
    EXPECT_FALSE(service->CanLoadLeaderboard());
}

TEST_F(FirebaseServicesTest, StoresReadsAndRemovesRecordsAndWaitsForWritesWhenQuitting)
{
    auto service = Make();
    ASSERT_TRUE(Start(*service));
    std::optional<bool> saved;
    service->Save("save0", "cipher text", [&](bool ok) { saved = ok; });
    ASSERT_TRUE(PumpUntil([&] { return saved.has_value(); }));
    EXPECT_TRUE(*saved);
    EXPECT_TRUE(Logged("Firebase: Game saved to cloud!"));
    // The outer optional tells whether an answer came, the inner one whether there was a record. A
    // single optional could not tell "still waiting" from "nothing stored".
    std::optional<std::optional<std::string>> read;
    service->LoadData("save0", [&](const std::optional<std::string>& data) { read = data; });
    ASSERT_TRUE(PumpUntil([&] { return read.has_value(); }));
    EXPECT_EQ(*read, "cipher text");

    service->DeleteData("save0");
    // DeleteData takes no callback, so its log line is the sign that the server has answered.
    ASSERT_TRUE(PumpUntil([&] { return Logged("Firebase: save0 removed"); }));
    EXPECT_EQ(server.Record("ann-id", "save0"), nullptr);

    saved.reset();
    service->Save("settings", "value", [&](bool ok) { saved = ok; });
    ASSERT_TRUE(PumpUntil([&] { return saved.has_value(); }));
    // save0 was removed above, so "settings" is the one record left for DeleteAccount to take.
    EXPECT_EQ(server.RecordCount("ann-id"), 1U);
    service->DeleteAccount();
    ASSERT_TRUE(PumpUntil([&] { return server.RecordCount("ann-id") == 0; }));

    // A write the cloud does not answer holds the quit for at most the time given.
    server.SetFault(Route::Write, Fault::Hang);
    // Also shows that a save may be given no callback.
    service->Save("save1", "late", nullptr);
    QElapsedTimer clock;
    clock.start();
    // False says that writes were still open when the 0.3 seconds ran out. The limit of 1500 ms
    // below leaves room for a slow machine while still catching a wait that ignores its argument.
    EXPECT_FALSE(service->WaitForWrites(0.3));
    EXPECT_LT(clock.elapsed(), 1500);
}

TEST_F(FirebaseServicesTest, RemovesTheAccountOnlyAfterTheWritesUnderWayAndDropsTheOnesNotSent)
{
    auto service = Make();
    ASSERT_TRUE(Start(*service));
    server.SetFault(Route::Write, Fault::Hold);
    std::optional<bool> first;
    std::optional<bool> queued;
    // Both saves name the same record, so the first goes out and is held while the second waits
    // behind it. That gives one write under way and one not sent, the two states the removal
    // treats differently.
    service->Save("save0", "first", [&](bool ok) { first = ok; });
    service->Save("save0", "queued", [&](bool ok) { queued = ok; });
    ASSERT_TRUE(PumpUntil([&] { return server.HeldCount() == 1; }));

    service->DeleteAccount();
    EXPECT_EQ(queued, false) << "a write that had not gone out is dropped";
    // The wait is expected to run out: 200 ms pass without a delete request. Sent now, the removal
    // could reach the server before the held write, which would then put save0 back.
    EXPECT_FALSE(PumpUntil([&] { return server.CountOf(Route::Delete) > 0; }, 200))
        << "the removal waits for the write under way";
    std::optional<bool> later;
    // A different record, so it is not waiting behind save0; what holds it back is the removal
    // alone.
    service->Save("settings", "later", [&](bool ok) { later = ok; });

    server.ClearFaults();
    server.ReleaseAll();
    // The last save is also the last to be answered, so once it has its answer the held write and
    // the removal are finished too.
    ASSERT_TRUE(PumpUntil([&] { return later.has_value(); }));
    EXPECT_EQ(first, true);
    EXPECT_TRUE(*later);
    EXPECT_EQ(server.Record("ann-id", "save0"), nullptr) << "nothing of the account comes back";
    ASSERT_NE(server.Record("ann-id", "settings"), nullptr)
        << "a write asked for after the removal follows it";
    // The two writes are "first" and "later"; a count of 3 would mean the dropped one had been
    // sent after all.
    EXPECT_EQ(server.CountOf(Route::Write), 2U);
    EXPECT_EQ(server.CountOf(Route::Delete), 1U);
    EXPECT_FALSE(service->HasPendingWrites());
}
