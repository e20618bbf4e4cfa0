/*
 * Parses "Table/key" references and resolves them to text through the current localization system.
 * Parsing checks the shape first and the characters second, so each failure gets its own message.
 */
#include "game/model/config/LocalizedText.h"

#include "engine/core/LocalizationSystem.h"

#include <algorithm>

namespace tamzo::GameData {
namespace {

// Compares plain ASCII ranges, so the result does not depend on the locale and accented or
// Cyrillic letters fail.
bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsKeyCharacter(char c)
{
    return IsNameCharacter(c) || c == '.' || c == '-';
}

} // namespace

std::optional<LocalizedText> LocalizedText::FromText(std::string_view text, std::string& error)
{
    // Empty input succeeds with an empty text; only malformed input returns no value.
    if (text.empty())
        return LocalizedText();
    const auto slash = text.find('/');
    // Both sides of the slash must be present: "knife", "/knife" and "Items/" all fail here.
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == text.size()) {
        error = R"(expected a text written "Table/key", found ")" + std::string(text) + "\"";
        return std::nullopt;
    }
    const auto table = text.substr(0, slash);
    const auto key = text.substr(slash + 1);
    // A second slash is refused here, because the key keeps everything after the first one and '/'
    // is in neither set.
    if (!std::all_of(table.begin(), table.end(), IsNameCharacter)
        || !std::all_of(key.begin(), key.end(), IsKeyCharacter)) {
        error = "the text \"" + std::string(text)
            + "\" names a table or key with characters other than "
              "letters, digits, '_', '.' and '-'";
        return std::nullopt;
    }
    LocalizedText result;
    result._table = std::string(table);
    result._key = std::string(key);
    return result;
}

std::string LocalizedText::Localize(const Engine::FormatArguments& arguments) const
{
    return IsEmpty() ? std::string()
                     : Engine::LocalizationSystem::Current().GetString(_table, _key, arguments);
}

} // namespace tamzo::GameData
