#include "tools/content-check/StringTables.h"

#include "engine/core/Json.h"
#include "game/model/config/ContentReader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tamzo::ContentCheck {

StringTables StringTables::Load(const std::filesystem::path& contentRoot, const std::string& language,
    std::vector<GameData::ContentError>& errors)
{
    StringTables tables;
    tables._folder = contentRoot / "strings" / language;
    std::error_code error;
    tables._exists = std::filesystem::is_directory(tables._folder, error);
    if (!tables._exists)
        return tables;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(tables._folder, error)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        GameData::ContentReader reader(file.string());
        std::ifstream stream(file, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        auto& table = tables._tables[file.stem().string()];
        if (auto json = reader.Parse(text.str())) {
            if (!json->is_object()) {
                reader.Error("a string table is an object from key to text");
            } else {
                for (const auto& [key, value] : json->items()) {
                    const auto place = reader.Enter(key);
                    if (!value.is_string())
                        reader.Error("expected a text, found " + GameData::ContentReader::Describe(value));
                    else
                        table.emplace_back(key, value.get<std::string>());
                }
            }
        }
        for (auto& fault : reader.TakeErrors())
            errors.push_back(std::move(fault));
    }
    return tables;
}

std::optional<std::string> StringTables::Find(const std::string& table, const std::string& key) const
{
    const auto found = _tables.find(table);
    if (found == _tables.end())
        return std::nullopt;
    for (const auto& [name, text] : found->second) {
        if (name == key)
            return text;
    }
    return std::nullopt;
}

std::string StringTables::FileOf(const std::string& table) const
{
    return (_folder / (table + ".json")).string();
}

std::set<std::string> StringTables::Placeholders(const std::string& text)
{
    std::set<std::string> names;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const auto close = text.find('}', open);
        if (close == std::string::npos)
            break;
        std::string name = text.substr(open + 1, close - open - 1);
        if (const auto colon = name.find(':'); colon != std::string::npos)
            name.resize(colon);
        names.insert(name);
    }
    return names;
}

std::size_t StringTables::Parts(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '|')) + 1;
}

} // namespace tamzo::ContentCheck
