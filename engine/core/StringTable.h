#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tamzo::Engine {

/// The texts of one language: tables by name, each a flat map from key to text.
///
/// A language's folder holds one JSON file per table (`UI.json` is the table "UI"), each a flat object
/// from key to text.
class StringTable
{
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    /// Reads every `*.json` of `folder`. A file that cannot be read, is not a flat object of texts or holds a
    /// non-text value is reported in `errors` with its file (and key) and skipped, entry by entry.
    static StringTable Load(const std::filesystem::path& folder, std::vector<std::string>& errors);

    /// The text of `key` in `table`, or null.
    [[nodiscard]] const std::string* Find(std::string_view table, std::string_view key) const;
    [[nodiscard]] bool Empty() const { return _tables.empty(); }
    [[nodiscard]] const std::map<std::string, Entries, std::less<>>& Tables() const { return _tables; }

    void Set(const std::string& table, const std::string& key, std::string text);

private:
    std::map<std::string, Entries, std::less<>> _tables;
};

} // namespace tamzo::Engine
