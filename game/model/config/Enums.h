#pragma once

#include <QtCore/QMetaEnum>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamzo::GameData {

/// Names and values of any enumeration declared with `Q_ENUM`, read from the meta-object system.
/// Enumerations of content keys have gaps, so "every value" always means the declared values.
class Enums
{
public:
    /// The declared values in their declared order.
    template <typename E> static const std::vector<E>& Values()
    {
        static const std::vector<E> values = [] {
            const QMetaEnum meta = QMetaEnum::fromType<E>();
            std::vector<E> result;
            result.reserve(static_cast<std::size_t>(meta.keyCount()));
            for (int i = 0; i < meta.keyCount(); ++i)
                result.push_back(static_cast<E>(meta.value(i)));
            return result;
        }();
        return values;
    }

    /// The declared name of a value; empty for a number that no value has.
    template <typename E> static std::string_view Name(E value)
    {
        const char* key = QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
        return key ? std::string_view(key) : std::string_view();
    }

    /// The declared name, or the number as text for a number that no value has (for log lines).
    template <typename E> static std::string ToText(E value)
    {
        const std::string_view name = Name(value);
        return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
    }

    /// The value declared under exactly this name (no scope prefixes, no numbers).
    template <typename E> static std::optional<E> FromName(std::string_view name)
    {
        const QMetaEnum meta = QMetaEnum::fromType<E>();
        for (int i = 0; i < meta.keyCount(); ++i) {
            if (name == meta.key(i))
                return static_cast<E>(meta.value(i));
        }
        return std::nullopt;
    }

    /// The value with this number, when a declared value has it.
    template <typename E> static std::optional<E> FromNumber(long long number)
    {
        const QMetaEnum meta = QMetaEnum::fromType<E>();
        for (int i = 0; i < meta.keyCount(); ++i) {
            if (meta.value(i) == number)
                return static_cast<E>(meta.value(i));
        }
        return std::nullopt;
    }

    /// A value written either as its name or as its number in decimal text ("Bottle" or "142").
    template <typename E> static std::optional<E> FromNameOrNumber(std::string_view text)
    {
        if (auto byName = FromName<E>(text))
            return byName;
        if (text.empty() || text.size() > 10)
            return std::nullopt;
        long long number = 0;
        std::size_t i = text[0] == '-' ? 1 : 0;
        if (i == text.size())
            return std::nullopt;
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            number = number * 10 + (text[i] - '0');
        }
        return FromNumber<E>(text[0] == '-' ? -number : number);
    }

    /// True when a declared value has this value's number.
    template <typename E> static bool IsDeclared(E value) { return !Name(value).empty(); }

    /// The enumeration's own name as declared ("ItemType").
    template <typename E> static std::string_view TypeName() { return QMetaEnum::fromType<E>().enumName(); }
};

} // namespace tamzo::GameData
