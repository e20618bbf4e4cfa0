/*
 * Walks a pattern once and swaps its `{name}` parts for values found in the arguments. `Scan`
 * splits the pattern into literal characters and names; `Format` and `Placeholders` hand it
 * different callbacks, so both agree on what counts as a placeholder. `Resolve` answers one name
 * at a time, and an empty answer makes `Format` write the placeholder back.
 */
#include "engine/core/StringFormat.h"

#include <algorithm>
#include <charconv>

namespace tamzo::Engine {

namespace {
bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

std::optional<std::string> Resolve(std::string_view name, const FormatArguments& arguments)
{
    std::size_t index = 0;
    const auto* end = name.data() + name.size();
    const auto [ptr, error] = std::from_chars(name.data(), end, index);
    // Both tests are needed: `0` is read to its end and is a position, while `2x` stops at the `x`
    // and is looked up by name instead.
    if (error == std::errc() && ptr == end) {
        if (index < arguments.size()) {
            if (const auto* plain = std::get_if<std::string>(&arguments[index]))
                return *plain;
        }
        // A numeric name ends here, even when the argument at that position is a named set or a
        // later set has a key spelled the same.
        return std::nullopt;
    }
    for (const auto& argument : arguments) {
        if (const auto* named = std::get_if<NamedValues>(&argument)) {
            const auto it = named->find(std::string(name));
            if (it != named->end())
                return it->second;
        } else if (const auto* resolver = std::get_if<ValueResolver>(&argument)) {
            // Calling an empty `std::function` would throw, so an unset resolver is passed over.
            if (*resolver) {
                if (auto value = (*resolver)(name))
                    return value;
            }
        }
    }
    return std::nullopt;
}

/// Calls `placeholder(name)` for each `{name}` and `literal(text)` for the text between them.
template <typename Literal, typename Placeholder>
void Scan(std::string_view pattern, Literal&& literal, Placeholder&& placeholder)
{
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Doubled braces are tested before placeholders, so `{{0}}` comes out as the text `{0}`
        // and no lookup takes place.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            literal(std::string_view(&pattern[i], 1));
            i += 2;
            continue;
        }
        if (c == '{') {
            std::size_t end = i + 1;
            while (end < pattern.size() && IsNameCharacter(pattern[end]))
                ++end;
            // An empty `{}`, an unclosed brace or a name with other characters, such as `{a b}`,
            // fails this test and is copied literally from the brace on.
            if (end < pattern.size() && pattern[end] == '}' && end > i + 1) {
                placeholder(pattern.substr(i + 1, end - i - 1));
                i = end + 1;
                continue;
            }
        }
        literal(std::string_view(&pattern[i], 1));
        ++i;
    }
}
} // namespace

StringFormat::Result StringFormat::Format(std::string_view pattern, const FormatArguments& arguments)
{
    Result result;
    result.Text.reserve(pattern.size());
    Scan(
        pattern, [&](std::string_view text) { result.Text += text; },
        [&](std::string_view name) {
            if (auto value = Resolve(name, arguments)) {
                result.Text += *value;
                return;
            }
            result.Text += '{';
            result.Text += name;
            result.Text += '}';
            // The text repeats an unresolved placeholder wherever it occurs, but its name is
            // listed once.
            if (std::find(result.Missing.begin(), result.Missing.end(), name) == result.Missing.end())
                result.Missing.emplace_back(name);
        });
    return result;
}

std::vector<std::string> StringFormat::Placeholders(std::string_view pattern)
{
    std::vector<std::string> names;
    Scan(
        pattern, [](std::string_view) {},
        [&](std::string_view name) {
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.emplace_back(name);
        });
    return names;
}

} // namespace tamzo::Engine
