#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tamzo::Engine {

/// Named values for a text's placeholders, in the order they were given.
using NamedValues = tsl::ordered_map<std::string, std::string>;
/// Reads a named value from somewhere else, a component's property for instance; nothing when it has none.
using ValueResolver = std::function<std::optional<std::string>(std::string_view name)>;
/// One argument of a text: a plain value (taken by position, `{0}`), a set of named values or a resolver
/// (taken by name, `{Reward}`).
using FormatArgument = std::variant<std::string, NamedValues, ValueResolver>;
using FormatArguments = std::vector<FormatArgument>;

/// Fills the placeholders of a localized text.
///
/// `{name}` takes the first argument that has a value of that name, `{0}` the first argument when it is a
/// plain value; `{{` and `}}` write single braces. A placeholder without a value stays as it is written and
/// is named in `missing`, so a forgotten argument shows on screen instead of vanishing.
class StringFormat
{
public:
    struct Result
    {
        std::string Text;
        std::vector<std::string> Missing;
    };
    static Result Format(std::string_view pattern, const FormatArguments& arguments);
    /// The names of the placeholders in `pattern`, in order of appearance, each once.
    static std::vector<std::string> Placeholders(std::string_view pattern);
};

} // namespace tamzo::Engine
