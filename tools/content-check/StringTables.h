#pragma once

#include "game/model/config/ContentError.h"
#include "game/model/config/Dictionary.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tamzo::ContentCheck {

/// The string tables of one language as written: `strings/<language>/<Table>.json`, each a flat object
/// from key to text.
class StringTables
{
public:
    /// Reads every table of the language; faults of form go to `errors`.
    static StringTables Load(const std::filesystem::path& contentRoot, const std::string& language,
        std::vector<GameData::ContentError>& errors);

    /// The text under "Table/key", or none.
    [[nodiscard]] std::optional<std::string> Find(const std::string& table, const std::string& key) const;
    [[nodiscard]] const std::map<std::string, std::vector<std::pair<std::string, std::string>>>&
    Tables() const
    {
        return _tables;
    }
    [[nodiscard]] std::string FileOf(const std::string& table) const;
    [[nodiscard]] bool Exists() const { return _exists; }

    /// The names of the placeholders of a text ("{name}" gives "name"), each once.
    static std::set<std::string> Placeholders(const std::string& text);
    /// How many parts the text has when split on "|".
    static std::size_t Parts(const std::string& text);

private:
    std::filesystem::path _folder;
    bool _exists = false;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> _tables;
};

} // namespace tamzo::ContentCheck
