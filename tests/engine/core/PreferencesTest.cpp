/*
 * Opens Preferences on temporary folders and checks both the values it answers and the files it
 * keeps, one for each key under "prefs". An open store locks its data folder until it is
 * destroyed, so a test must close one before opening the next on the same folder. The later tests
 * break a write, by killing a child process in the middle or by taking the folder away, and expect
 * the old value to survive.
 */
#include "engine/core/Preferences.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using tamzo::Engine::Preferences;
using tamzo::Tests::TempFolder;

namespace {
// Uses EXPECT because gtest's ASSERT macros need a function that returns void. On failure the
// caller gets the null pointer.
std::unique_ptr<Preferences> OpenOrFail(const TempFolder& folder)
{
    std::string error;
    auto preferences = Preferences::Open(folder.Path(), error);
    EXPECT_TRUE(preferences) << error;
    return preferences;
}
} // namespace

TEST(Preferences, KeepsValuesAcrossReopeningWithOneFileForEachKey)
{
    TempFolder folder;
    {
        // The block destroys this store, which frees the folder for the second opening below.
        auto preferences = OpenOrFail(folder);
        EXPECT_TRUE(preferences->SetString("save0", "cipher text"));
        EXPECT_TRUE(preferences->SetInt("SyncSave_0", 1));
        EXPECT_TRUE(preferences->SetFloat("Volume", 0.8F));
        EXPECT_TRUE(preferences->SetString("odd key/with..dots", "x"));
        EXPECT_TRUE(preferences->SetString("gone", "y"));
        EXPECT_TRUE(preferences->DeleteKey("gone"));
    }
    EXPECT_EQ(tamzo::Tests::ReadFile(folder / "prefs/save0"), "cipher text");
    EXPECT_EQ(tamzo::Tests::ReadFile(folder / "prefs/Volume"), "0.8");
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs/gone"));

    auto reopened = OpenOrFail(folder);
    EXPECT_EQ(reopened->GetString("save0"), "cipher text");
    EXPECT_EQ(reopened->GetInt("SyncSave_0"), 1);
    EXPECT_FLOAT_EQ(reopened->GetFloat("Volume"), 0.8F);
    EXPECT_EQ(reopened->GetString("odd key/with..dots"), "x");
    EXPECT_FALSE(reopened->HasKey("gone"));
    EXPECT_EQ(reopened->GetInt("save0", 7), 7) << "a text that is no number gives the fallback";
}

TEST(Preferences, KeysBecomeSafeFileNamesAndBack)
{
    // The keys cover path separators, leading dots, a space, the percent sign and letters outside
    // ASCII. Without a slash or a leading dot in the name, a key like "../../etc/passwd" cannot
    // lead out of the folder.
    for (const std::string key : {"plain_Key-1", "../../etc/passwd", "a b%c", "Ключ"}) {
        const auto name = Preferences::FileNameOf(key);
        EXPECT_EQ(name.find('/'), std::string::npos) << key;
        EXPECT_NE(name.substr(0, 1), ".") << key;
        EXPECT_EQ(Preferences::KeyOf(name), key);
    }
}

TEST(Preferences, ASecondInstanceIsKeptOutWithOneLine)
{
    TempFolder folder;
    auto first = OpenOrFail(folder);
    std::string error;
    EXPECT_EQ(Preferences::Open(folder.Path(), error), nullptr);
    EXPECT_EQ(error, "another Doorstep is already running with the data folder " + folder.Path().string());
    first.reset();
    EXPECT_NE(Preferences::Open(folder.Path(), error), nullptr) << "the lock ends with the store";
}

TEST(Preferences, AnUnusableDataFolderIsNamedInOneLine)
{
    TempFolder folder;
    folder.Write("file", "not a folder");
    std::string error;
    // The path runs through a regular file, so no folder can be made there.
    EXPECT_EQ(Preferences::Open(folder / "file/data", error), nullptr);
    EXPECT_EQ(error.rfind("cannot use the data folder " + (folder / "file/data").string() + ": ", 0), 0u)
        << error;
}

TEST(Preferences, ACrashBeforeTheRenameKeepsTheOldValue)
{
    TempFolder folder;
    {
        // Closed before the fork, so the child can take the lock itself.
        auto preferences = OpenOrFail(folder);
        ASSERT_TRUE(preferences->SetString("settings", "old record"));
    }
    for (const std::string_view step : {"written", "synced"}) {
        // The write is cut short in a child process, so its sudden end leaves the test run alive.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string error;
            auto preferences = Preferences::Open(folder.Path(), error);
            Preferences::SetWriteHookForTests([step](std::string_view now) {
                if (now == step)
                    _exit(0); // dies as a crash would: no clean-up, no destructors
            });
            if (preferences)
                preferences->SetString("settings", "new record that never lands");
            // Reached when the store did not open or the hook never met its step. Code 3 tells
            // that apart from the planned exit with 0.
            _exit(3);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the child stopped at " << step;

        auto preferences = OpenOrFail(folder);
        EXPECT_EQ(preferences->GetString("settings"), "old record") << step;
        // By the time the store is open again, nothing of the interrupted write may remain beside
        // the old record.
        for (const auto& entry : std::filesystem::directory_iterator(folder / "prefs"))
            EXPECT_EQ(entry.path().filename(), "settings") << "left behind: " << entry.path();
    }
    auto preferences = OpenOrFail(folder);
    EXPECT_TRUE(preferences->SetString("settings", "new record"));
    EXPECT_EQ(tamzo::Tests::ReadFile(folder / "prefs/settings"), "new record");
}

TEST(Preferences, AFailedWriteAnswersFalseAndKeepsTheOldValue)
{
    TempFolder folder;
    auto preferences = OpenOrFail(folder);
    ASSERT_TRUE(preferences->SetString("slot", "old"));
    // With a file in the folder's place the write fails for every user, whereas removed
    // permissions would not stop root.
    std::filesystem::remove_all(folder / "prefs");
    folder.Write("prefs", "a file where the folder was");
    tamzo::Engine::Log::SetQuiet(true);
    std::vector<std::string> errors;
    auto sink = tamzo::Engine::Log::AddSink([&](tamzo::Engine::LogLevel level, std::string_view line) {
        if (level == tamzo::Engine::LogLevel::Error)
            errors.emplace_back(line);
    });
    EXPECT_FALSE(preferences->SetString("slot", "new"));
    tamzo::Engine::Log::SetQuiet(false);
    // The value's file is gone by now, so the old value has to come from memory.
    EXPECT_EQ(preferences->GetString("slot"), "old");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("preferences: cannot write"), std::string::npos) << errors[0];
}
