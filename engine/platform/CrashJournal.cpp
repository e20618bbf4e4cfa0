/*
 * Turns error lines of the log and anomalies passed to Report into JSON records of one journal.
 * The newest instance is current; it remembers the one before and hands the place back when
 * destroyed, so nested journals must end in reverse order.
 */
#include "engine/platform/CrashJournal.h"

#include "engine/core/Log.h"

#include <string>

namespace tamzo::Engine {

namespace {
CrashJournal* currentJournal = nullptr;
}

CrashJournal::CrashJournal(const std::filesystem::path& dataDir, std::uintmax_t capBytes)
    : _journal(dataDir / "crash.jsonl", capBytes)
    , _previous(currentJournal)
{
    currentJournal = this;
    _sink = Log::AddSink([this](LogLevel level, std::string_view line) {
        // JsonLinesJournal warns of a failed write while it holds its mutex, so letting warnings
        // through could lead back into Append.
        if (level != LogLevel::Error)
            return;
        Json record = Json::object();
        record["kind"] = "error";
        record["message"] = std::string(line);
        _journal.Append(record);
    });
}

CrashJournal::~CrashJournal()
{
    _sink.Dispose();
    if (currentJournal == this)
        currentJournal = _previous;
}

void CrashJournal::Report(std::string_view message)
{
    if (currentJournal == nullptr)
        return;
    Json record = Json::object();
    record["kind"] = "anomaly";
    record["message"] = std::string(message);
    currentJournal->_journal.Append(record);
}

} // namespace tamzo::Engine
