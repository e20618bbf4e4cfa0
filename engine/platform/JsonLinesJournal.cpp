/*
 * Writes records as single lines, tracking the file's size in _size to know when to rotate. Append
 * builds the text first and takes the mutex only for the file and its counters. The first failure
 * to open or write sets _failed for good: later appends return false without another warning.
 */
#include "engine/platform/JsonLinesJournal.h"

#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace tamzo::Engine {

// The floor of 1024 leaves a half of 512 bytes, enough for the short marker that replaces an
// oversized record.
JsonLinesJournal::JsonLinesJournal(std::filesystem::path path, std::uintmax_t capBytes)
    : _path(std::move(path))
    , _cap(std::max<std::uintmax_t>(capBytes, 1024))
{
    std::error_code error;
    std::filesystem::create_directories(_path.parent_path(), error);
    const auto size = std::filesystem::file_size(_path, error);
    // A file that does not exist yet gives an error here and counts as empty.
    _size = error ? 0 : size;
    _file.open(_path, std::ios::binary | std::ios::app);
    if (!_file) {
        Log::Warning("journal: cannot write " + _path.string() + ", so it is not kept");
        _failed = true;
    }
}

std::filesystem::path JsonLinesJournal::PreviousPath() const
{
    return std::filesystem::path(_path.string() + ".1");
}

std::string JsonLinesJournal::Now()
{
    const auto now = std::chrono::system_clock::now();
    const auto seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis
        = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc {};
    gmtime_r(&seconds, &utc);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
        utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return buffer;
}

bool JsonLinesJournal::Rotate()
{
    _file.close();
    std::error_code error;
    std::filesystem::rename(_path, PreviousPath(), error);
    // Truncating starts from nothing even if the rename failed, which is why _size can be zero
    // either way.
    _file.open(_path, std::ios::binary | std::ios::trunc);
    _size = 0;
    return static_cast<bool>(_file);
}

bool JsonLinesJournal::Append(const Json& record)
{
    Json line = Json::object();
    line["time"] = Now();
    for (const auto& [key, value] : record.items())
        line[key] = value;
    std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    const std::uintmax_t half = _cap / 2;
    if (text.size() > half) {
        Json cut = Json::object();
        cut["time"] = line["time"];
        cut["cut"] = text.size();
        text = cut.dump() + "\n";
    }
    const std::lock_guard lock(_mutex);
    if (_failed)
        return false;
    // With a cap of 524288 the half is 262144: at 262000 bytes, a line of 200 would make 262200,
    // so the file rotates first.
    if (_size + text.size() > half && !Rotate()) {
        _failed = true;
        Log::Warning("journal: cannot write " + _path.string() + ", so it is not kept");
        return false;
    }
    _file << text;
    _file.flush();
    if (!_file) {
        _failed = true;
        Log::Warning("journal: cannot write " + _path.string() + ", so it is not kept");
        return false;
    }
    _size += text.size();
    return true;
}

} // namespace tamzo::Engine
