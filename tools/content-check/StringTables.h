#pragma once

#include "engine/core/StringTable.h"
#include "game/model/config/ContentError.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tamzo::ContentCheck {

/// The string tables of one language, read as the game reads them (`strings/<language>/<Table>.json`,
/// each a flat object from key to text), with the file of each table for faults.
class StringTables
{
public:
    /// Reads every table of the language; faults of form, and keys written twice, go to `errors`.
    static StringTables Load(const std::filesystem::path& contentRoot, const std::string& language,
        std::vector<GameData::ContentError>& errors);

    /// The text under "Table/key", or none.
    [[nodiscard]] std::optional<std::string> Find(const std::string& table, const std::string& key) const;
    [[nodiscard]] const auto& Tables() const { return _texts.Tables(); }
    [[nodiscard]] std::string FileOf(const std::string& table) const;
    [[nodiscard]] bool Exists() const { return _exists; }

    /// The names of the placeholders of a text ("{name}" gives "name").
    static std::set<std::string> Placeholders(const std::string& text);
    /// How many parts the text has when split on "|".
    static std::size_t Parts(const std::string& text);

private:
    std::filesystem::path _folder;
    bool _exists = false;
    Engine::StringTable _texts;
};

} // namespace tamzo::ContentCheck
