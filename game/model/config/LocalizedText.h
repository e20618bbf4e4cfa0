#pragma once

#include "engine/core/StringFormat.h"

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
    /// The text in the selected language with its placeholders filled; empty for no text.
    [[nodiscard]] std::string Localize(const Engine::FormatArguments& arguments = {}) const;
    /// "Table/key", or empty.
    [[nodiscard]] std::string ToText() const { return IsEmpty() ? std::string() : _table + "/" + _key; }

    bool operator==(const LocalizedText&) const = default;

private:
    std::string _table;
    std::string _key;
};

} // namespace tamzo::GameData
