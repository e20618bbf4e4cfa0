/*
 * Writes records to journals in temporary folders and reads the JSON lines back. The first journal
 * keeps its size under a cap by moving older records to a second file; the second collects error
 * lines and reported anomalies for as long as it exists.
 */
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/CrashJournal.h"
#include "engine/platform/JsonLinesJournal.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace tamzo;

TEST(JsonLinesJournal, StaysWithinItsCapAndKeepsTheNewestRecords)
{
    Tests::TempFolder folder;
    // The cap covers the current file and the previous one together, as the sum below checks.
    constexpr std::uintmax_t cap = 4096;
    {
        Engine::JsonLinesJournal journal(folder / "log.jsonl", cap);
        for (int i = 0; i < 500; ++i)
            ASSERT_TRUE(journal.Append(Engine::Json {{"n", i}}));
        // The record alone is larger than the cap, yet Append succeeds because a short marker is
        // stored in its place.
        ASSERT_TRUE(journal.Append(Engine::Json {{"huge", std::string(10000, 'x')}}));
    }
    // Reopened, it goes on counting from the file's size.
    Engine::JsonLinesJournal journal(folder / "log.jsonl", cap);
    ASSERT_TRUE(journal.Append(Engine::Json {{"n", 500}}));
    const auto total = std::filesystem::file_size(folder / "log.jsonl")
        + std::filesystem::file_size(folder / "log.jsonl.1");
    EXPECT_LE(total, cap);
    const auto lines = Tests::ReadJsonLines(folder / "log.jsonl");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["n"], 500);
    EXPECT_TRUE(lines.back()["time"].is_string());
    const auto previous = Tests::ReadJsonLines(folder / "log.jsonl.1");
    ASSERT_FALSE(previous.empty());
    // The marker may sit in either file, depending on when the journal last switched, so both are
    // searched.
    bool sawCut = false;
    for (const auto& line : lines)
        sawCut = sawCut || line.contains("cut");
    for (const auto& line : previous)
        sawCut = sawCut || line.contains("cut");
    EXPECT_TRUE(sawCut) << "an oversized record leaves a marker of its size";
}

TEST(CrashJournal, HearsErrorLinesAndReportedAnomaliesOnly)
{
    Tests::TempFolder folder;
    Engine::Log::SetQuiet(true);
    {
        Engine::CrashJournal journal(folder.Path());
        Engine::Log::Info("not for the journal");
        Engine::Log::Warning("nor this");
        Engine::Log::Error("localization: missing string UI/x");
        Engine::CrashJournal::Report("Save corrupted: garbage");
    }
    // Report is static and may be called with no journal open; the message is then lost without an
    // error.
    Engine::CrashJournal::Report("no journal open: dropped");
    Engine::Log::Error("after the journal closed");
    Engine::Log::SetQuiet(false);
    const auto lines = Tests::ReadJsonLines(folder / "crash.jsonl");
    // Of the six calls, the two kept are the error and the anomaly made while the journal was
    // open, in the order they came.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "error");
    EXPECT_EQ(lines[0]["message"], "localization: missing string UI/x");
    EXPECT_EQ(lines[1]["kind"], "anomaly");
    EXPECT_EQ(lines[1]["message"], "Save corrupted: garbage");
}
