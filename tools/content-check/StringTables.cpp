/*
 * Loads the string tables of one language through the engine's loader, then parses the same .json
 * files again with ContentReader to find keys written twice. The folder, the existence flag and
 * the texts are set during Load, and the lookups afterwards only read them.
 */
#include "tools/content-check/StringTables.h"

#include "engine/core/StringFormat.h"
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
    // With an error code, a folder that is absent does not throw. Nothing is added to the errors
    // for it either: the caller learns of it from Exists().
    std::error_code error;
    tables._exists = std::filesystem::is_directory(tables._folder, error);
    if (!tables._exists)
        return tables;
    std::vector<std::string> lines;
    tables._texts = Engine::StringTable::Load(tables._folder, lines);
    for (auto& line : lines)
        errors.push_back({{}, {}, std::move(line)});
    // The game keeps one of two texts under one key without a word; the check names the key.
    for (const auto& entry : std::filesystem::directory_iterator(tables._folder, error)) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream stream(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        GameData::ContentReader reader(entry.path().string());
        reader.Parse(text.str());
        for (auto& fault : reader.TakeErrors()) {
            // Faults are picked by their wording, so this phrase must stay in step with
            // ContentReader's message. Other faults of this second pass are dropped.
            if (fault.Message.find("written twice") != std::string::npos)
                errors.push_back(std::move(fault));
        }
    }
    return tables;
}

std::optional<std::string> StringTables::Find(const std::string& table, const std::string& key) const
{
    const std::string* text = _texts.Find(table, key);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::string StringTables::FileOf(const std::string& table) const
{
    return (_folder / (table + ".json")).string();
}

std::set<std::string> StringTables::Placeholders(const std::string& text)
{
    const auto names = Engine::StringFormat::Placeholders(text);
    return {names.begin(), names.end()};
}

std::size_t StringTables::Parts(const std::string& text)
{
    // Bars separate parts, so "a|b|c" has two bars and three parts, and an empty text counts as
    // one part.
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '|')) + 1;
}

} // namespace tamzo::ContentCheck
