/*
 * Runs the save manager against a loopback cloud server and temporary data folders, so a test can
 * choose what the device and the cloud hold and see which copy wins. Loading starts from the
 * service's initialization result, reads the slots and then the settings. Saving writes the device
 * first and then, when the service is up, the cloud. Answers come through callbacks on the event
 * loop, so tests pump until one is set before checking it. Much turns on the integer under
 * "WasSavedToCloud_" plus the slot number: 0 lets the device copy win the next load, 1 says the
 * latest cloud write succeeded.
 */
#include "framework/save/SaveManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/platform/CrashJournal.h"
#include "engine/platform/cloud/GoogleSignIn.h"
#include "framework/save/EncryptionManager.h"
#include "framework/services/FirebaseServices.h"
#include "framework/services/ServicesManager.h"
#include "tests/support/EventPump.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRecords.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tamzo;
using Save::SaveManager;
using Tests::LoopbackServer;
using Tests::PumpUntil;
using Tests::TestSettings;
using Tests::TestSlot;
using Route = LoopbackServer::Route;
using Fault = LoopbackServer::Fault;

namespace {

// Must equal the id given to AddAccount in SetUp; otherwise records placed by Cloud() would belong
// to an account the device does not sign in to.
constexpr const char* USER = "ann-id";

/// One device: its data folder, its preferences, its account service over the loopback cloud and its
/// save manager.
struct Device
{
    // Members are built in declaration order, and each step here leans on an earlier one: the
    // preferences open inside the data folder, the scope takes the preferences, the manager takes
    // the services. With withCloud false the addresses are empty, and the service then reports
    // false during Initialize without sending a request.
    explicit Device(LoopbackServer& server, bool withCloud = true)
        : preferences(Open(data))
        , scope(*preferences)
        , service(std::make_shared<GameServices::FirebaseServices>(withCloud
                  ? Engine::CloudAddresses {server.GoogleTokenAddress(), server.SignInAddress(),
                      server.DatabaseAddress()}
                  : Engine::CloudAddresses {}))
        , services(std::make_shared<GameServices::ServicesManager>(service))
        , manager(services, SaveManager::SaveType::CloudAndLocal, 4)
    {
        // Has to be set before services->Initialize(), because a service without a client ID
        // starts down. It is set without a cloud too, so there the empty addresses are what keep
        // the service down.
        service->WebClientID = "12345678901-abcdefghijklmnopqrstuvwxyz012345.apps.example.com";
    }
    // Static because it runs in the initializer list, before the Device exists as a whole. A
    // failed open gives a null store and a text; throwing the text stops the test before anything
    // dereferences the null.
    static std::unique_ptr<Engine::Preferences> Open(const Tests::TempFolder& folder)
    {
        std::string error;
        auto store = Engine::Preferences::Open(folder.Path(), error);
        if (!store)
            throw std::runtime_error(error);
        return store;
    }

    /// Signs in and loads everything, as start-up does; answers the number of slots loaded.
    int Start()
    {
        // -1 stands for "not answered yet", since 0 is a real answer: a load that found no slots.
        int loaded = -1;
        // Added before Initialize, because a service without a cloud reports inside that call. The
        // bool is ignored on purpose: the manager loads after a failed sign-in as well, then from
        // the device alone.
        service->Initialization().AddAction([this, &loaded](bool) {
            manager.Initialize<TestSlot, TestSettings>([&](int n) { loaded = n; });
        });
        services->Initialize();
        EXPECT_TRUE(PumpUntil([&] { return manager.Initialization.IsInitialized(); }));
        return loaded;
    }
    /// Loads again with the service up, as after a manual sign-in.
    int Reload()
    {
        int loaded = -1;
        manager.Initialize<TestSlot, TestSettings>([&](int n) { loaded = n; });
        // Waits for this load's own answer. The manager's Initialization is already true from the
        // first load, so it would say nothing about the second.
        EXPECT_TRUE(PumpUntil([&] { return loaded >= 0; }));
        return loaded;
    }
    // Searches by slot number, because a position in Games() is not a slot: with only slot 2
    // loaded, its game is the first one. The pointer shares the manager's own object, so a change
    // such as Money = 41 is what the next save writes. Null means the slot has no game.
    std::shared_ptr<TestSlot> Game(int slot) const
    {
        for (const auto& game : manager.Games())
            if (game->Slot() == slot)
                return std::dynamic_pointer_cast<TestSlot>(game);
        return nullptr;
    }
    // Puts a record under the key the manager reads, for example "save2" for slot 2, without going
    // through SaveSlot. The cloud flag is therefore left as it was, and a test that needs it sets
    // it by hand.
    void Store(const TestSlot& record) const
    {
        preferences->SetString(
            "save" + std::to_string(record.Slot()), SaveManager::GetSaveData(*record.ToDTO()));
    }
    // The default of -1 keeps "no flag was ever written" apart from 0, a cloud write not
    // confirmed, and 1, a confirmed one.
    [[nodiscard]] int Flag(int slot) const
    {
        return preferences->GetInt("WasSavedToCloud_" + std::to_string(slot), -1);
    }
    // Saves and waits for the answer. True does not prove that the cloud has the record: while the
    // service is down a save answers true and leaves the flag at 0, so tests check Flag() beside
    // it.
    bool Save(int slot)
    {
        std::optional<bool> answer;
        manager.SaveSlot(slot, [&](bool ok) { answer = ok; });
        EXPECT_TRUE(PumpUntil([&] { return answer.has_value(); }));
        // After a timeout the optional is still empty; value_or turns that into a failed save
        // instead of reading a value that is not there.
        return answer.value_or(false);
    }

    // Destruction runs in reverse order, so the manager and the services go first and the folder
    // last. Moving a member up or down changes what the others can still use while they go away.
    Tests::TempFolder data;
    std::unique_ptr<Engine::Preferences> preferences;
    // The manager's constructor is handed no preferences; they reach it through this scope, which
    // therefore opens before the manager and closes after it.
    Engine::Preferences::Scope scope;
    std::shared_ptr<GameServices::FirebaseServices> service;
    std::shared_ptr<GameServices::ServicesManager> services;
    SaveManager manager;
};

// Holds what the devices of one test share: the server, the frame loop, the collected log and the
// crash journal. The devices themselves are locals of the test bodies, so they are gone before
// TearDown and before these members are destroyed.
class SaveManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first because GetSaveData encrypts: Store(), Cloud() and Encrypted() all need the
        // keys in place. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(
            Save::EncryptionManager::Configure("K7Q2M9X4B1N8V5C3Z6L0P2R7T9W4Y1U8", "H3M6M2G1F1F8I4U2"));
        // The token registered here and the one put into the environment must be the same text,
        // since it is how the sign-in is matched to Ann's account.
        server.AddAccount({"refresh-of-ann", USER, "Ann", false});
        setenv(Engine::GoogleSignIn::REFRESH_TOKEN_VARIABLE, "refresh-of-ann", 1);
        // Quiet does not cut off the sinks: the one below still collects the lines that tests
        // search for.
        Engine::Log::SetQuiet(true);
    }
    void TearDown() override
    {
        Engine::Log::SetQuiet(false);
        unsetenv(Engine::GoogleSignIn::REFRESH_TOKEN_VARIABLE);
        // Runs after each test, so every scenario also checks that no token the server issued was
        // logged. Where no sign-in took place the list is empty and nothing is compared.
        for (const auto& token : server.IssuedTokens())
            EXPECT_EQ(logged.find(token), std::string::npos) << "a token reached the log";
    }
    // Places the record in the server directly. That does not count as a write request, so
    // Writes() stays 0 until a device uploads something.
    void Cloud(const TestSlot& record)
    {
        server.SetRecord(USER, "save" + std::to_string(record.Slot()), Encrypted(record));
    }
    // Tests compare this text with stored records by ==, which relies on equal records giving
    // equal text each time they are encrypted.
    static std::string Encrypted(const TestSlot& record) { return SaveManager::GetSaveData(*record.ToDTO()); }
    std::size_t Writes() const { return server.CountOf(Route::Write); }

    // The application and the loop are declared ahead of the server, so they exist before it and
    // outlive it.
    Tests::QtApplication application;
    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope loopScope {loop};
    LoopbackServer server;
    std::string logged;
    // Declared after the string it appends to, so the subscription ends before the string is
    // destroyed.
    Engine::Subscription sink = Engine::Log::AddSink(
        [this](Engine::LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });
    Tests::TempFolder journalFolder;
    // Optional so that ClearCrashLog can destroy the journal and build a new one in the same
    // folder between two cases of one test.
    std::optional<Engine::CrashJournal> journal {std::in_place, journalFolder.Path()};
    /// What the crash journal holds so far.
    std::string CrashLog() const { return Tests::ReadFile(journal->Journal().Path()); }
    /// Starts the crash journal afresh.
    void ClearCrashLog()
    {
        // The journal goes before its folder is removed, so it is not left working on deleted
        // files. The folder must be created again before the new journal opens, because TempFolder
        // made it only once.
        journal.reset();
        std::filesystem::remove_all(journalFolder.Path());
        std::filesystem::create_directories(journalFolder.Path());
        journal.emplace(journalFolder.Path());
    }
};

} // namespace

TEST_F(SaveManagerTest, WithNothingConfiguredStartsSignedOutAtOnceFromTheDevice)
{
    Device device(server, false);
    device.Store(TestSlot(2, "Ann", 40));
    int loaded = -1;
    // Written out instead of calling Start(), whose pumping would hide an answer that came late.
    device.service->Initialization().AddAction(
        [&](bool) { device.manager.Initialize<TestSlot, TestSettings>([&](int n) { loaded = n; }); });
    device.services->Initialize();
    // No waiting at all: everything happened inside the call.
    EXPECT_EQ(loaded, 1);
    // The two results are independent: the manager counts as initialized once its load has ended,
    // even though the service never came up.
    EXPECT_TRUE(device.manager.Initialization.IsInitialized());
    EXPECT_FALSE(device.service->Initialization().IsInitialized());
    ASSERT_NE(device.manager.Settings(), nullptr) << "new settings when the device has none";
    EXPECT_NE(logged.find("Firebase Initialized: False"), std::string::npos);

    // A save writes the device copy, marks the cloud copy as not written and answers true.
    device.Game(2)->Money = 41;
    EXPECT_TRUE(device.Save(2));
    EXPECT_EQ(device.Flag(2), 0);
    EXPECT_EQ(server.Requests().size(), 0U);
}

TEST_F(SaveManagerTest, FirstStartOnANewDeviceTakesTheCloudSlotsAndWritesNothingDuringTheLoad)
{
    Cloud(TestSlot(0, "Ann", 10));
    Cloud(TestSlot(2, "Bea", 20));
    Device device(server);
    // Two of the four slots have a cloud record, and the answer counts loaded games, not slots
    // looked at.
    EXPECT_EQ(device.Start(), 2);
    EXPECT_EQ(device.Game(0)->Name, "Ann");
    EXPECT_EQ(device.Game(2)->Money, 20);
    // SyncSave_ reads 1 for the slots taken from the cloud and 0 for slot 1, which has no record
    // there.
    EXPECT_EQ(device.preferences->GetInt("SyncSave_0"), 1);
    EXPECT_EQ(device.preferences->GetInt("SyncSave_2"), 1);
    EXPECT_EQ(device.preferences->GetInt("SyncSave_1"), 0);
    EXPECT_EQ(Writes(), 0U);
    EXPECT_NE(logged.find("SaveManager Initialized: True"), std::string::npos);
    EXPECT_NE(logged.find("Cloud Slot 0: loaded."), std::string::npos);
    EXPECT_NE(logged.find("Cloud Slot 1: not found."), std::string::npos);
}

TEST_F(SaveManagerTest, AnUnconfirmedCloudWriteLetsTheDeviceCopyWinAndIsUploadedAfterSignIn)
{
    Cloud(TestSlot(1, "Old", 1));
    Device device(server);
    device.Store(TestSlot(1, "New", 2));
    // The two copies differ in name and money, and a flag of 0 says the cloud may lack the
    // device's latest save. The device copy has to win, or that save would be lost.
    device.preferences->SetInt("WasSavedToCloud_1", 0);

    device.Start();
    EXPECT_EQ(device.Game(1)->Name, "New");
    EXPECT_EQ(Writes(), 0U) << "nothing is written during the first load";
    EXPECT_EQ(device.Flag(1), 0);

    device.Reload();
    EXPECT_EQ(device.Game(1)->Name, "New");
    // The flag turns 1 only after the server has answered, so waiting for it guarantees that the
    // record read next is the uploaded one.
    ASSERT_TRUE(PumpUntil([&] { return device.Flag(1) == 1; }));
    EXPECT_EQ(*server.Record(USER, "save1"), Encrypted(TestSlot(1, "New", 2)));
}

TEST_F(SaveManagerTest, AnUnconfirmedCloudWriteWithAnUnreadableDeviceCopyLoadsTheCloudCopy)
{
    Cloud(TestSlot(1, "Cloud", 7));
    Device device(server);
    device.preferences->SetString("save1", "damaged text");
    // By the flag alone the device copy would win, but its text cannot be read. The slot must then
    // fall back to the cloud copy instead of ending up empty.
    device.preferences->SetInt("WasSavedToCloud_1", 0);
    EXPECT_EQ(device.Start(), 1);
    ASSERT_NE(device.Game(1), nullptr);
    EXPECT_EQ(device.Game(1)->Name, "Cloud");
}

TEST_F(SaveManagerTest, TheFlagIsZeroWhileACloudWriteIsOutAndOneOnlyWhenTheLatestSucceeded)
{
    Device device(server);
    device.Start();
    device.manager.AddGame(std::make_shared<TestSlot>(0, "Ann", 1));

    // Quitting before the answer leaves 0: the next start takes the device copy.
    server.SetFault(Route::Write, Fault::Hold);
    std::vector<bool> answers;
    device.manager.SaveSlot(0, [&](bool ok) { answers.push_back(ok); });
    // Checked before any pumping: the flag drops to 0 inside SaveSlot itself. If it dropped later,
    // a quit in between would leave an old 1 and the next start would trust an outdated cloud
    // copy.
    EXPECT_EQ(device.Flag(0), 0);
    ASSERT_TRUE(PumpUntil([&] { return server.HeldCount() == 1; }));

    // A second save while the first is out: it goes after it, and only its success marks the copy.
    device.Game(0)->Money = 2;
    device.manager.SaveSlot(0, [&](bool ok) { answers.push_back(ok); });
    // Gives a second write time to reach the server if it were wrongly sent alongside the first;
    // without the pause the count of 1 would prove nothing.
    Tests::PumpFor(20);
    EXPECT_EQ(server.HeldCount(), 1U) << "one write of a record at a time";
    // The order matters: the hold is lifted and the single failure armed before the held write is
    // released. Released first, the queued write could go out and succeed before the failure was
    // in place.
    server.ClearFaults();
    server.SetFault(Route::Write, Fault::ServerError, 1, "save0");
    server.ReleaseAll();
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
    // Each save is answered for its own write, in order. The first one succeeded, yet the flag
    // stays 0 because a newer save was already waiting.
    EXPECT_EQ(answers, (std::vector<bool> {true, false}));
    EXPECT_EQ(device.Flag(0), 0) << "the latest write failed";

    // The fault was set for one write and is used up, so this save goes through and brings the
    // flag to 1.
    EXPECT_TRUE(device.Save(0));
    EXPECT_EQ(device.Flag(0), 1);
    EXPECT_EQ(*server.Record(USER, "save0"), Encrypted(*device.Game(0)));
}

TEST_F(SaveManagerTest, UnreadableDeviceRecordsAreReportedAndKeptWhileTheOtherSlotsLoad)
{
    // Thousands of brackets that are never closed: a parser that recursed once per bracket could
    // exhaust the stack, so the case wants an ordinary load error instead.
    std::string deep;
    for (int i = 0; i < 5000; ++i)
        deep += "[";
    // The cases fail at different depths. Those made with Encript decrypt well and fail on the
    // JSON, its shape or its types. The last is a sound record for slot 3 stored under "save1",
    // which only the slot check can refuse.
    const std::pair<const char*, std::string> cases[] = {
        {"truncated", Encrypted(TestSlot(1, "Ann", 5)).substr(0, 30)},
        {"random", "q8Zr1+/0aaa=bbbb"},
        {"mistyped", Save::EncryptionManager::Encript(R"({"Name":"Ann","Money":"lots","Slot":1})")},
        {"wrong nesting", Save::EncryptionManager::Encript(R"({"World":[1,2],"Slot":1})")},
        {"deeply nested", Save::EncryptionManager::Encript(R"({"Items":)" + deep)},
        {"not an object", Save::EncryptionManager::Encript("[1,2,3]")},
        {"not JSON", Save::EncryptionManager::Encript("{\"Name\":")},
        {"another slot's record", Encrypted(TestSlot(3, "Ann", 5))},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        // A new device per case, so no record or flag is carried from one damaged text to the
        // next.
        Device device(server, false);
        device.Store(TestSlot(0, "Zero", 1));
        device.preferences->SetString("save1", text);
        // Without this the journal would still hold earlier cases, and the search for "LoadData
        // Error Catched" could find one of theirs.
        ClearCrashLog();
        EXPECT_EQ(device.Start(), 1);
        EXPECT_NE(device.Game(0), nullptr);
        EXPECT_EQ(device.Game(1), nullptr);
        // The journal stores JSON, so the message is searched for in escaped form: dump() adds the
        // quotes and escapes any inside the text. The quotes also make the whole message match,
        // not just its beginning.
        EXPECT_NE(CrashLog().find(Engine::Json("Save corrupted: " + text).dump()), std::string::npos);
        EXPECT_EQ(device.preferences->GetString("save1"), text) << "the damaged record stays";
        // That record decrypts and parses, so a load error is not asked for; it is reported only
        // as corrupted.
        if (std::string_view(what) != "another slot's record") {
            EXPECT_NE(CrashLog().find("LoadData Error Catched: "), std::string::npos);
        }
    }
}

TEST_F(SaveManagerTest, AnUnreadableCloudRecordFallsBackToTheDevice)
{
    // The two cloud records are bad in different ways: the slot's text is not an encrypted record,
    // while the settings decrypt and then carry a string where a number belongs.
    server.SetRecord(USER, "save0", "garbage");
    server.SetRecord(USER, "settings", Save::EncryptionManager::Encript(R"({"MusicVolume":"loud"})"));
    Device device(server);
    device.Store(TestSlot(0, "Device", 3));
    TestSettings settings;
    // A mark that exists only in the device's settings; finding 12 after the load shows which copy
    // was used.
    settings.Intercurrency = 12;
    device.preferences->SetString("settings", SaveManager::GetSaveData(*settings.ToDTO()));
    EXPECT_EQ(device.Start(), 1);
    EXPECT_EQ(device.Game(0)->Name, "Device");
    EXPECT_EQ(std::dynamic_pointer_cast<TestSettings>(device.manager.Settings())->Intercurrency, 12);
}

TEST_F(SaveManagerTest, SlotsAnsweredOutOfOrderEachGetTheirOwnRecordAndTheSettingsLoadOnce)
{
    for (int slot = 0; slot < 4; ++slot)
        Cloud(TestSlot(slot, "Slot" + std::to_string(slot), slot));
    Device device(server);
    // Holds four reads, one for each slot. The settings read comes after them and so is not held.
    server.SetFault(Route::Read, Fault::Hold, 4);
    int loaded = -1;
    device.service->Initialization().AddAction(
        [&](bool) { device.manager.Initialize<TestSlot, TestSettings>([&](int n) { loaded = n; }); });
    device.services->Initialize();
    ASSERT_TRUE(PumpUntil([&] { return server.HeldCount() == 4; }));
    // Going down from 3 answers the reads in reverse order of arrival and keeps the remaining
    // indexes valid, as each release takes the last held entry.
    for (int index = 3; index >= 0; --index) {
        EXPECT_EQ(server.CountOf(Route::Read), 4U) << "the settings wait for every slot";
        server.Release(static_cast<std::size_t>(index));
        Tests::PumpFor(10);
    }
    ASSERT_TRUE(PumpUntil([&] { return loaded >= 0; }));
    EXPECT_EQ(loaded, 4);
    EXPECT_EQ(server.CountOf(Route::Read), 5U);
    // Money equals the slot number, so an answer filed by arrival instead of by slot would show up
    // as a wrong amount.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(device.Game(slot)->Money, slot);
}

TEST_F(SaveManagerTest, AReadThatTakesTooLongTakesTheDeviceCopyAndTakesTheCloudDown)
{
    Cloud(TestSlot(1, "Cloud", 1));
    Device device(server);
    device.Store(TestSlot(1, "Device", 2));
    server.SetFault(Route::Read, Fault::Hang, 1, "save1");
    int loaded = -1;
    device.service->Initialization().AddAction(
        [&](bool) { device.manager.Initialize<TestSlot, TestSettings>([&](int n) { loaded = n; }); });
    device.services->Initialize();
    // All four reads must have reached the server before the clock moves; the short pump after it
    // lets the other three be answered, leaving save1 as the one that keeps the load open.
    ASSERT_TRUE(PumpUntil([&] { return server.CountOf(Route::Read) == 4; }));
    Tests::PumpFor(20);
    EXPECT_EQ(loaded, -1);
    // The read's limit counts scaled time: 5.0 seconds run, 30 pass while paused and count as 0,
    // then 5.1 more make 10.1. The load is still open at 5.0 and ends by 10.1. Had the pause
    // counted, the total would be 35 and the check after it would fail.
    loop.Advance(5.0);
    loop.SetTimeScale(0.0F);
    loop.Advance(30.0); // paused: the read's clock stands still
    EXPECT_EQ(loaded, -1);
    loop.SetTimeScale(1.0F);
    loop.Advance(5.1);
    ASSERT_TRUE(PumpUntil([&] { return loaded >= 0; }));
    EXPECT_EQ(device.Game(1)->Name, "Device");
    // A single slow read puts the whole service down, while the manager still finishes its load
    // from what it has.
    EXPECT_FALSE(device.service->Initialization().IsInitialized());
    EXPECT_TRUE(device.manager.Initialization.IsInitialized());
    // Down until the next sign-in: a save keeps the device copy and marks the cloud copy unwritten.
    EXPECT_TRUE(device.Save(1));
    EXPECT_EQ(device.Flag(1), 0);
    EXPECT_EQ(Writes(), 0U);
}

TEST_F(SaveManagerTest, TwoDataFoldersAndOneAccountCarryAGameFromOneToTheOther)
{
    {
        // Lives in its own block, so the first device is gone before the second opens and the
        // cloud is the only way the game can travel.
        Device first(server);
        first.Start();
        auto game = std::make_shared<TestSlot>(3, "Traveller", 777);
        game->Items = {"Bottle", "Bread"};
        first.manager.AddGame(game);
        first.manager.SaveSlot(3);
        ASSERT_TRUE(PumpUntil([&] { return first.Flag(3) == 1; }));
        // The flag already shows that the record arrived; this adds that the service itself
        // reports no write left over, as on quitting.
        EXPECT_TRUE(first.service->WaitForWrites(2.0));
    }
    Device second(server);
    EXPECT_EQ(second.Start(), 1);
    ASSERT_NE(second.Game(3), nullptr);
    EXPECT_EQ(second.Game(3)->Name, "Traveller");
    EXPECT_EQ(second.Game(3)->Items, (std::vector<std::string> {"Bottle", "Bread"}));
    EXPECT_EQ(second.preferences->GetInt("SyncSave_3"), 1);

    // No token ever reaches either data folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(second.data.Path()))
        for (const auto& token : server.IssuedTokens()) {
            // The recursive walk yields folders too, and those cannot be read as text.
            if (entry.is_regular_file()) {
                EXPECT_EQ(Tests::ReadFile(entry.path()).find(token), std::string::npos);
            }
        }
}

TEST_F(SaveManagerTest, ADeviceWriteThatFailsAtAnyStepAnswersFalseAndKeepsTheOldRecord)
{
    // Without a cloud a save consists of two preference writes and answers inside the call, which
    // keeps the hook's counting below exact.
    Device device(server, false);
    device.Store(TestSlot(0, "Other", 9));
    device.Store(TestSlot(1, "Old", 1));
    device.Start();
    const auto other = device.preferences->GetString("save0");
    const auto old = device.preferences->GetString("save1");
    // "renamed" has to come last: it may leave the new record on disk, and then the earlier steps'
    // check against the old text would no longer hold.
    for (const std::string step : {"written", "synced", "renamed"}) {
        SCOPED_TRACE(step);
        device.Game(1)->Name = "New after " + step;
        // The save writes the flag, then the record: fail each of the record's steps.
        int writes = 0;
        // A preference write passes "written", "synced" and "renamed" in turn, and the count rises
        // at "written". For the step "synced", the flag's write makes it 1 and passes, the
        // record's write makes it 2, and the next "synced" throws.
        Engine::Preferences::SetWriteHookForTests([&](std::string_view at) {
            if (at == "written")
                ++writes;
            if (writes == 2 && at == step)
                throw std::runtime_error("the disk is full");
        });
        std::optional<bool> answer;
        device.manager.SaveSlot(1, [&](bool ok) { answer = ok; });
        // Taken out at once, because the hook refers to this pass's local variables and would also
        // act on later writes.
        Engine::Preferences::SetWriteHookForTests(nullptr);
        ASSERT_TRUE(answer.has_value());
        EXPECT_FALSE(*answer);
        EXPECT_EQ(device.preferences->GetString("save0"), other);
        EXPECT_NE(logged.find("Save: writing save1 to the device failed"), std::string::npos);

        // What is on disk is the old record or the new one, whole; the other slot is untouched.
        Tests::TempFolder copy;
        // Copying the folder and opening it afresh shows what a restart would find on disk, not
        // what the running store still has in memory.
        std::filesystem::copy(
            device.data.Path() / "prefs", copy.Path() / "prefs", std::filesystem::copy_options::recursive);
        auto reader = Device::Open(copy);
        const auto stored = reader->GetString("save1");
        // Before the rename the old file is still in place, so only the old text is right. A
        // failure reported at the rename may come after the swap, hence the wider check that
        // follows.
        if (step != "renamed") {
            EXPECT_EQ(stored, old);
        }
        EXPECT_TRUE(stored == old || stored == Encrypted(*device.Game(1)));
        EXPECT_EQ(reader->GetString("save0"), other);
    }
}

TEST_F(SaveManagerTest, MisuseIsRefusedAndDeletingASlotRemovesBothCopies)
{
    Device device(server);
    device.Start();
    // Fills the manager to the limit of 4 given in Device, so the next AddGame is refused for lack
    // of room.
    for (int slot = 0; slot < 4; ++slot)
        device.manager.AddGame(std::make_shared<TestSlot>(slot, "G", slot));
    // A try block instead of EXPECT_THROW, because the message is checked as well.
    try {
        device.manager.AddGame(std::make_shared<TestSlot>(0, "Fifth", 0));
        ADD_FAILURE() << "a fifth game was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Can't add new save!");
    }
    EXPECT_EQ(device.manager.Games().size(), 4U);

    EXPECT_TRUE(device.Save(2));
    ASSERT_NE(server.Record(USER, "save2"), nullptr);
    device.manager.DeleteSlot(2);
    EXPECT_EQ(device.Game(2), nullptr);
    // The device copy is gone when DeleteSlot returns, whereas the cloud copy goes by a request,
    // so only the second needs pumping.
    EXPECT_FALSE(device.preferences->HasKey("save2"));
    ASSERT_TRUE(PumpUntil([&] { return server.Record(USER, "save2") == nullptr; }));
    EXPECT_THROW(device.manager.DeleteSlot(2), std::out_of_range);

    std::optional<bool> answer;
    device.manager.SaveSlot(2, [&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, false) << "no game in the slot";

    // Before the first load nothing is saved, and nothing answers.
    Device fresh(server, false);
    fresh.manager.AddGame(std::make_shared<TestSlot>(0, "Early", 0));
    // The refused save left false in the variable, which would pass for an answer from the next
    // one.
    answer.reset();
    fresh.manager.SaveSlot(0, [&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer.has_value());
    EXPECT_FALSE(fresh.preferences->HasKey("save0"));
}

TEST_F(SaveManagerTest, AGameDeletedWhileTheCloudIsDownDoesNotComeBackFromIt)
{
    Device device(server);
    ASSERT_EQ(device.Start(), 0);
    device.manager.AddGame(std::make_shared<TestSlot>(1, "Gone", 10));
    device.manager.AddGame(std::make_shared<TestSlot>(2, "Kept", 20));
    ASSERT_TRUE(device.Save(1));
    ASSERT_TRUE(device.Save(2));

    // Signed out (or offline): the cloud cannot hear of the deletion.
    device.service->Initialization().SetResult(false, "Firebase");
    // The result was set by hand, so the service is down while the server still works. The manager
    // therefore has to remember the deletion itself; the record remaining in the cloud shows that
    // no request went out.
    device.manager.DeleteSlot(1);
    ASSERT_NE(server.Record(USER, "save1"), nullptr);

    // Back online: the deleted game stays deleted and its cloud copy goes; the other slot loads as ever.
    device.service->Initialization().SetResult(true, "Firebase");
    // The cloud still holds both records, yet the answer is 1: the remembered deletion keeps save1
    // from loading, and the same load sends the removal awaited below.
    EXPECT_EQ(device.Reload(), 1);
    EXPECT_EQ(device.Game(1), nullptr);
    ASSERT_NE(device.Game(2), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return server.Record(USER, "save1") == nullptr; }));

    // A new game in that slot, once in the cloud, is the slot's game again on the next load.
    device.manager.AddGame(std::make_shared<TestSlot>(1, "New", 30));
    ASSERT_TRUE(device.Save(1));
    // With the device copy gone, slot 1 can only come from the cloud. Its return shows that a
    // successful save of a new game ends the remembered deletion; otherwise the answer would be 1
    // again.
    device.preferences->DeleteKey("save1");
    EXPECT_EQ(device.Reload(), 2);
    ASSERT_NE(device.Game(1), nullptr);
    EXPECT_EQ(device.Game(1)->Name, "New");
}
