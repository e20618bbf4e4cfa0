#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tamzo::GameData {

/// A text that players see, named by its string table and key ("Items/knife"). Empty names no text.
class LocalizedText
{
public:
    LocalizedText() = default;

    /// The text written "Table/key"; none when the form is wrong, with the reason in `error`.
    static std::optional<LocalizedText> FromText(std::string_view text, std::string& error);

    [[nodiscard]] bool IsEmpty() const { return _table.empty(); }
    [[nodiscard]] const std::string& Table() const { return _table; }
    [[nodiscard]] const std::string& Key() const { return _key; }
    /// "Table/key", or empty.
    [[nodiscard]] std::string ToText() const { return IsEmpty() ? std::string() : _table + "/" + _key; }

    bool operator==(const LocalizedText&) const = default;

private:
    std::string _table;
    std::string _key;
};

/// Turns a text reference into the text of the current language (the localization service does this).
using TextResolver = std::function<std::string(const LocalizedText&)>;

} // namespace tamzo::GameData
