/*
 * Writes analytics events as JSON records to a size-capped journal file. Constructing an instance
 * makes it the current one and destroying it brings back its predecessor, so instances nest like a
 * stack and must be destroyed in reverse order.
 */
#include "engine/platform/AnalyticsJournal.h"

namespace tamzo::Engine {

namespace {
AnalyticsJournal* currentJournal = nullptr;
}

AnalyticsJournal::AnalyticsJournal(const std::filesystem::path& dataDir, std::uintmax_t capBytes)
    : _journal(dataDir / "analytics.jsonl", capBytes)
    , _previous(currentJournal)
{
    currentJournal = this;
}

AnalyticsJournal::~AnalyticsJournal()
{
    if (currentJournal == this)
        currentJournal = _previous;
}

AnalyticsJournal* AnalyticsJournal::Current()
{
    return currentJournal;
}

void AnalyticsJournal::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters)
{
    Json record = Json::object();
    record["event"] = name;
    // The `parameters` and `user` fields are left out when empty, so readers of the file must
    // treat both as optional.
    if (!parameters.empty()) {
        Json values = Json::object();
        for (const auto& parameter : parameters)
            std::visit([&](const auto& value) { values[parameter.Name] = value; }, parameter.Data);
        record["parameters"] = std::move(values);
    }
    if (!_userId.empty())
        record["user"] = _userId;
    _journal.Append(record);
}

} // namespace tamzo::Engine
