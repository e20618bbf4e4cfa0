#pragma once

#include "engine/platform/AnalyticsParameter.h"
#include "engine/platform/JsonLinesJournal.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tamzo::Engine {

/// Where analytics events go: `analytics.jsonl` in the data folder, capped in size, one event a line with
/// its parameters in the order given and the user id once one is set.
class AnalyticsJournal
{
public:
    static constexpr std::uintmax_t CAP_BYTES = std::uintmax_t {1024} * 1024;

    /// Opens the journal of `dataDir` and makes it the one of this process until it is destroyed.
    explicit AnalyticsJournal(const std::filesystem::path& dataDir, std::uintmax_t capBytes = CAP_BYTES);
    ~AnalyticsJournal();
    AnalyticsJournal(const AnalyticsJournal&) = delete;
    AnalyticsJournal& operator=(const AnalyticsJournal&) = delete;

    /// The journal of this process, or null: events sent without one are dropped.
    static AnalyticsJournal* Current();

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});
    void SetUserId(std::string userId) { _userId = std::move(userId); }

    [[nodiscard]] const JsonLinesJournal& Journal() const { return _journal; }

private:
    JsonLinesJournal _journal;
    std::string _userId;
    AnalyticsJournal* _previous;
};

} // namespace tamzo::Engine
