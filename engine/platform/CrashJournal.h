#pragma once

#include "engine/core/Lifetime.h"
#include "engine/platform/JsonLinesJournal.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace tamzo::Engine {

/// The crash-reporting log: `crash.jsonl` in the data folder, capped in size. It hears every error line
/// of the console, and the anomalies that code reports to it on purpose (a corrupted save, a failed
/// conversion), which need not be errors of the console.
class CrashJournal
{
public:
    static constexpr std::uintmax_t CAP_BYTES = std::uintmax_t {512} * 1024;

    /// Opens the journal of `dataDir` and makes it the one of this process until it is destroyed.
    explicit CrashJournal(const std::filesystem::path& dataDir, std::uintmax_t capBytes = CAP_BYTES);
    ~CrashJournal();
    CrashJournal(const CrashJournal&) = delete;
    CrashJournal& operator=(const CrashJournal&) = delete;

    /// Records an anomaly in the journal of this process; nothing when none is open.
    static void Report(std::string_view message);

    [[nodiscard]] const JsonLinesJournal& Journal() const { return _journal; }

private:
    JsonLinesJournal _journal;
    Subscription _sink;
    CrashJournal* _previous;
};

} // namespace tamzo::Engine
