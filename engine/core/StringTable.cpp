/*
 * Loads a folder of JSON files into a two-level map, table name first and key second, and looks
 * texts up in it. Problems are appended to the caller's error list and loading goes on with the
 * next entry or file, so the result holds whatever could be read.
 */
#include "engine/core/StringTable.h"

#include "engine/core/Json.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tamzo::Engine {

StringTable StringTable::Load(const std::filesystem::path& folder, std::vector<std::string>& errors)
{
    StringTable result;
    std::error_code fsError;
    std::vector<std::filesystem::path> files;
    // Given an error code, a folder that cannot be opened yields an empty range instead of an
    // exception, and the check after the loop reports it.
    for (const auto& entry : std::filesystem::directory_iterator(folder, fsError)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    if (fsError) {
        errors.push_back("cannot read the string folder " + folder.string() + ": " + fsError.message());
        return result;
    }
    // Directory order is unspecified; sorting keeps the order of the reported errors the same from
    // run to run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            errors.push_back("cannot read the string table " + path.string());
            continue;
        }
        // Read whole, then parsed: the parser would take a stream a character at a time, which is slower.
        const std::string text {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const auto json = ParseJson(text);
        if (json.is_discarded() || !json.is_object()) {
            errors.push_back(path.string() + ": not a JSON object of texts");
            continue;
        }
        const auto table = path.stem().string();
        // The table is created before its entries are checked, so a file holding `{}` still counts
        // as a table.
        auto& entries = result._tables[table];
        for (const auto& [key, value] : json.items()) {
            if (!value.is_string()) {
                errors.push_back(path.string() + ": the value of \"" + key + "\" is not a text");
                continue;
            }
            entries[key] = value.get<std::string>();
        }
    }
    return result;
}

// The pointer leads into the map's own storage: a later `Set` of the same key changes the text
// behind it, and it dies with the table.
const std::string* StringTable::Find(std::string_view table, std::string_view key) const
{
    const auto tableIt = _tables.find(table);
    if (tableIt == _tables.end())
        return nullptr;
    const auto it = tableIt->second.find(key);
    return it == tableIt->second.end() ? nullptr : &it->second;
}

void StringTable::Set(const std::string& table, const std::string& key, std::string text)
{
    _tables[table][key] = std::move(text);
}

} // namespace tamzo::Engine
