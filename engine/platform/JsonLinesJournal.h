#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace tamzo::Engine {

/// An append-only journal of JSON records, one a line, that never grows past its cap.
///
/// When the file would pass half the cap it becomes `<name>.1` (replacing the older one) and a new file
/// starts, so the two together stay within the cap and the newest records are always kept. A record
/// longer than half the cap is cut down to a marker of its size.
class JsonLinesJournal
{
public:
    JsonLinesJournal(std::filesystem::path path, std::uintmax_t capBytes);
    JsonLinesJournal(const JsonLinesJournal&) = delete;
    JsonLinesJournal& operator=(const JsonLinesJournal&) = delete;

    /// Appends `record` with a "time" member first (UTC, ISO 8601 with milliseconds). Answers false, once
    /// logging the cause, when the disk refuses it.
    bool Append(const Json& record);

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
    [[nodiscard]] std::filesystem::path PreviousPath() const;
    [[nodiscard]] std::uintmax_t Cap() const { return _cap; }

    static std::string Now();

private:
    bool Rotate();

    std::filesystem::path _path;
    std::uintmax_t _cap;
    std::uintmax_t _size = 0;
    std::ofstream _file;
    bool _failed = false;
    std::mutex _mutex;
};

} // namespace tamzo::Engine
