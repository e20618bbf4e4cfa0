/*
 * Kills a separate saving process at random moments and checks that its records can still be
 * loaded. The test first writes three records, then in each run starts the child on the same
 * folder, follows its printed lines through a pipe, kills it and opens the folder again. The last
 * confirmed number in the output tells which value slot 1 may hold. Child handles the process and
 * its output, and Load reads back what was left on disk.
 */
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "framework/save/EncryptionManager.h"
#include "framework/save/SaveManager.h"
#include "framework/services/ServicesManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRecords.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tamzo;
using Save::SaveManager;
using Tests::TestSlot;

namespace {

// Passed on to the child as arguments, so both processes can read each other's records.
constexpr const char* KEY = "K7Q2M9X4B1N8V5C3Z6L0P2R7T9W4Y1U8";
constexpr const char* IV = "H3J8D5F1G7S2A9Q4";

/// The child's numbered lines read so far, and whether it ended by itself.
struct Child
{
    pid_t pid = -1;
    int out = -1;
    std::string text;

    void Start(const std::string& folder)
    {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the write end of the pipe; these actions run in the
        // child, in the order they were added.
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        std::string program = DOORSTEP_SAVE_LOOP;
        // Copies, because argv needs pointers to writable characters.
        std::string key = KEY;
        std::string iv = IV;
        char* argv[] = {program.data(), const_cast<char*>(folder.c_str()), key.data(), iv.data(), nullptr};
        ASSERT_EQ(::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);
        // Only the read end is kept. The parent's write end is closed above, since while it is
        // open a read would never report the end of the output.
        out = pipeFds[0];
    }
    /// Reads what the child printed until `seconds` have passed.
    void ReadFor(double seconds)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            // Built anew on every turn, because select overwrites the set, and may change the
            // timeout too.
            fd_set set;
            FD_ZERO(&set);
            FD_SET(out, &set);
            // Waits at most 2 ms at a time, so the deadline is checked often even when the child
            // is silent.
            timeval wait {0, 2000};
            if (::select(out + 1, &set, nullptr, nullptr, &wait) > 0) {
                char buffer[4096];
                const auto n = ::read(out, buffer, sizeof buffer);
                // Zero means that the child closed its output, so there is nothing more to wait
                // for.
                if (n <= 0)
                    return;
                text.append(buffer, static_cast<std::size_t>(n));
            }
        }
    }
    void Kill()
    {
        ::kill(pid, SIGKILL);
        // Waiting for the process to end makes sure it no longer writes to the folder when the
        // records are opened, and leaves no zombie.
        int status = 0;
        ::waitpid(pid, &status, 0);
        ReadFor(0.0);
        ::close(out);
    }
    /// The last money value whose save answered, or the starting one.
    [[nodiscard]] int LastSaved() const
    {
        int last = -1;
        std::size_t at = 0;
        // Only lines that end in a newline count, so one cut off by the kill is ignored: "ready
        // 0\nsaved 1\nsav" gives 1.
        while ((at = text.find('\n', at)) != std::string::npos) {
            const auto start = text.rfind('\n', at - 1);
            const auto line = text.substr(start == std::string::npos ? 0 : start + 1,
                at - (start == std::string::npos ? 0 : start + 1));
            // Both words take six characters with their space, so the number starts at the same
            // place.
            if (line.starts_with("saved ") || line.starts_with("ready "))
                last = std::stoi(line.substr(6));
            ++at;
        }
        return last;
    }
};

// Opens the folder afresh, so it sees what is on disk and nothing kept in memory. It fills games
// by slot number and answers slot 1, or null if that record did not load.
std::shared_ptr<TestSlot> Load(
    const Tests::TempFolder& folder, std::map<int, std::shared_ptr<TestSlot>>& games)
{
    std::string error;
    auto preferences = Engine::Preferences::Open(folder.Path(), error);
    EXPECT_TRUE(preferences) << error;
    // EXPECT only records the failure, so the null pointer has to be caught before it is used
    // below.
    if (!preferences)
        return nullptr;
    Engine::Preferences::Scope scope(*preferences);
    SaveManager manager(std::make_shared<GameServices::ServicesManager>(), SaveManager::SaveType::Local, 4);
    manager.Initialize<TestSlot, Tests::TestSettings>();
    games.clear();
    for (const auto& game : manager.Games())
        games[game->Slot()] = std::dynamic_pointer_cast<TestSlot>(game);
    // Asks count first, because the index operator would insert an empty entry.
    return games.count(1) ? games[1] : nullptr;
}

} // namespace

TEST(SaveKillTest, AProcessKilledAtAnyMomentOfASaveLeavesTheOldRecordOrTheNewOne)
{
    ASSERT_TRUE(Save::EncryptionManager::Configure(KEY, IV));
    Tests::TempFolder folder;
    {
        // This block closes the preferences before the first child opens the same folder.
        std::string error;
        auto preferences = Engine::Preferences::Open(folder.Path(), error);
        ASSERT_TRUE(preferences) << error;
        // Slot 1 starts at 0 and is the one expected to change; its neighbours hold fixed sums
        // that show whether a kill damages other records.
        for (const auto& record : {TestSlot(0, "Zero", 100), TestSlot(1, "One", 0), TestSlot(2, "Two", 200)})
            preferences->SetString(
                "save" + std::to_string(record.Slot()), SaveManager::GetSaveData(*record.ToDTO()));
    }
    // A fixed seed repeats the delays, though the exact point of each kill still depends on
    // scheduling.
    std::mt19937 random(20240611);
    Engine::Log::SetQuiet(true);
    int kills = 0;
    int totalSaves = 0;
    for (int run = 0; run < 15; ++run) {
        Child child;
        child.Start(folder.Path().string());
        // Start-up is not what is tested: the kill comes once the save loop runs.
        for (int wait = 0; wait < 500 && child.text.find('\n') == std::string::npos; ++wait)
            child.ReadFor(0.02);
        // The wait above gives up after 500 turns of 0.02 s, about 10 s. From there the child gets
        // another 10 to 250 ms of saving.
        child.ReadFor(std::uniform_real_distribution<double>(0.01, 0.25)(random));
        child.Kill();
        ++kills;
        const int last = child.LastSaved();
        ASSERT_GE(last, 0) << "the child never got ready: " << child.text;
        std::map<int, std::shared_ptr<TestSlot>> games;
        // If 41 was the last number confirmed, 41 and 42 are both right: a save can reach the disk
        // before its line is printed.
        const auto slot = Load(folder, games);
        ASSERT_NE(slot, nullptr) << "slot 1 is unreadable after a kill in run " << run;
        // Saved and confirmed, or the one that was being written when the kill came.
        EXPECT_TRUE(slot->Money == last || slot->Money == last + 1) << slot->Money << " after " << last;
        // Checked before indexing, which would otherwise create null entries and crash on the
        // lines below.
        ASSERT_TRUE(games.count(0) && games.count(2));
        EXPECT_EQ(games[0]->Money, 100);
        EXPECT_EQ(games[2]->Money, 200);
        totalSaves += last;
    }
    Engine::Log::SetQuiet(false);
    RecordProperty("saves", totalSaves);
    EXPECT_EQ(kills, 15);
    // Without this a child that hardly saves would pass, since there would be nothing for the
    // kills to interrupt.
    EXPECT_GT(totalSaves, 15) << "the child saved too little to put the kills inside saves";
}
