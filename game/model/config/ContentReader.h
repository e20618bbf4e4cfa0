#pragma once

#include "engine/core/Json.h"
#include "game/model/config/ContentError.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/Enums.h"

#include <QtCore/QMetaObject>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace tamzo::GameData {

/// The kinds of a content class that is stored polymorphically, each written with a "$type" member
/// holding the kind's class name. A dictionary that holds such values declares its kinds:
///     template <> struct ContentKinds<QuestSO> { using Types = std::tuple<QuestSO, ItemQuestSO, ...>; };
template <typename Base> struct ContentKinds;

namespace ContentTraits {
template <typename T> inline constexpr bool IsVector = false;
template <typename T> inline constexpr bool IsVector<std::vector<T>> = true;
template <typename T> inline constexpr bool IsDictionary = false;
template <typename K, typename V> inline constexpr bool IsDictionary<Dictionary<K, V>> = true;
template <typename T> inline constexpr bool IsOptional = false;
template <typename T> inline constexpr bool IsOptional<std::optional<T>> = true;
template <typename T> inline constexpr bool IsShared = false;
template <typename T> inline constexpr bool IsShared<std::shared_ptr<T>> = true;
} // namespace ContentTraits

/// The name of a content class as its meta-object gives it, without the namespace ("ItemSO").
template <typename T> std::string_view ContentClassName()
{
    const std::string_view full = T::staticMetaObject.className();
    const auto colon = full.rfind(':');
    return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

/// Reads content of one file from JSON into content classes. Each class lists its members once, in a
/// `Fields(visitor)` template that calls `visitor("Name", member)`; a member missing from the JSON keeps the
/// class's default. Every fault (an unknown member or key, a wrong type, a name that no enumeration value
/// has) is recorded with the file and the JSON path, and reading goes on, so that one pass reports them all.
class ContentReader
{
public:
    explicit ContentReader(std::string file)
        : _file(std::move(file))
    { }

    /// Parses the text of the file; none when it is no JSON. A key written twice in one object is a fault.
    std::optional<Engine::Json> Parse(std::string_view text);

    /// Reads `json` into `value`; on a fault the value keeps what it had.
    template <typename T> void Read(const Engine::Json& json, T& value);

    /// Records a fault at the current place.
    void Error(std::string message) { _errors.push_back({_file, PathText(), std::move(message)}); }

    [[nodiscard]] const std::string& File() const { return _file; }
    [[nodiscard]] const std::vector<ContentError>& Errors() const { return _errors; }
    [[nodiscard]] std::vector<ContentError> TakeErrors() { return std::move(_errors); }

    /// Enters a member or key for the faults recorded until the returned guard ends.
    class Place
    {
    public:
        Place(ContentReader& reader, std::string part)
            : _reader(reader)
        {
            _reader._path.push_back(std::move(part));
        }
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        ~Place() { _reader._path.pop_back(); }

    private:
        ContentReader& _reader;
    };
    [[nodiscard]] Place Enter(std::string part) { return Place(*this, std::move(part)); }

    /// The current place, written as in faults.
    [[nodiscard]] std::string PathText() const;

    /// A short word for what a JSON value is, for faults ("a string", "an integer").
    static std::string Describe(const Engine::Json& json);

private:
    // Reads members listed by `Fields` and reports the JSON members that no field has.
    class FieldReader
    {
    public:
        FieldReader(ContentReader& reader, const Engine::Json& object)
            : _reader(reader)
            , _object(object)
        { }

        template <typename T> void operator()(std::string_view name, T& member)
        {
            _known.push_back(name);
            const auto found = _object.find(name);
            if (found == _object.end())
                return;
            const auto place = _reader.Enter(std::string(name));
            _reader.Read(*found, member);
        }

        void ReportUnknown(std::string_view allowed = {})
        {
            for (const auto& [name, value] : _object.items()) {
                if (name == allowed || std::find(_known.begin(), _known.end(), name) != _known.end())
                    continue;
                const auto place = _reader.Enter(name);
                _reader.Error("unknown member \"" + name + "\"");
            }
        }

    private:
        ContentReader& _reader;
        const Engine::Json& _object;
        std::vector<std::string_view> _known;
    };

    template <typename T> void ReadObject(const Engine::Json& json, T& value, std::string_view allowed = {})
    {
        if (!json.is_object()) {
            Error("expected an object, found " + Describe(json));
            return;
        }
        FieldReader fields(*this, json);
        value.Fields(fields);
        fields.ReportUnknown(allowed);
    }

    template <typename E> std::optional<E> ReadEnum(std::string_view name, std::string_view what)
    {
        if (auto value = Enums::FromName<E>(name))
            return value;
        Error(
            std::string(what) + " \"" + std::string(name) + "\" is no " + std::string(Enums::TypeName<E>()));
        return std::nullopt;
    }

    template <typename Base, typename Kind, typename... Rest>
    std::shared_ptr<Base> MakeKind(std::string_view type)
    {
        if (ContentClassName<Kind>() == type)
            return std::make_shared<Kind>();
        if constexpr (sizeof...(Rest) > 0)
            return MakeKind<Base, Rest...>(type);
        else
            return nullptr;
    }

    template <typename Base, typename Kind, typename... Rest>
    void ReadKind(const Engine::Json& json, Base& value, std::string_view type)
    {
        if (ContentClassName<Kind>() == type) {
            ReadObject(json, static_cast<Kind&>(value), "$type");
            return;
        }
        if constexpr (sizeof...(Rest) > 0)
            ReadKind<Base, Rest...>(json, value, type);
    }

    template <typename Base, typename... Kinds>
    void ReadShared(const Engine::Json& json, std::shared_ptr<Base>& value, std::tuple<Kinds...>*)
    {
        if (!json.is_object()) {
            Error("expected an object, found " + Describe(json));
            return;
        }
        std::string type(ContentClassName<Base>());
        if (const auto found = json.find("$type"); found != json.end()) {
            if (!found->is_string()) {
                const auto place = Enter("$type");
                Error("expected the name of a kind of " + type + ", found " + Describe(*found));
                return;
            }
            type = found->template get<std::string>();
        }
        auto made = MakeKind<Base, Kinds...>(type);
        if (!made) {
            const auto place = Enter("$type");
            Error("\"" + type + "\" is no kind of " + std::string(ContentClassName<Base>()));
            return;
        }
        ReadKind<Base, Kinds...>(json, *made, type);
        value = std::move(made);
    }

    std::string _file;
    std::vector<std::string> _path;
    std::vector<ContentError> _errors;
};

template <typename T> void ContentReader::Read(const Engine::Json& json, T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean())
            value = json.get<bool>();
        else
            Error("expected true or false, found " + Describe(json));
    } else if constexpr (std::is_same_v<T, int>) {
        if (!json.is_number_integer()) {
            Error("expected an integer, found " + Describe(json));
            return;
        }
        const bool fits = json.is_number_unsigned()
            ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
            : json.get<std::int64_t>() >= std::numeric_limits<int>::min()
                && json.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (fits)
            value = static_cast<int>(json.get<std::int64_t>());
        else
            Error("the integer " + json.dump() + " is out of range");
    } else if constexpr (std::is_same_v<T, float>) {
        if (json.is_number())
            value = json.get<float>();
        else
            Error("expected a number, found " + Describe(json));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_string())
            value = json.get<std::string>();
        else
            Error("expected a string, found " + Describe(json));
    } else if constexpr (std::is_same_v<T, Engine::Json>) {
        value = json;
    } else if constexpr (std::is_enum_v<T>) {
        if (!json.is_string()) {
            Error("expected a name from " + std::string(Enums::TypeName<T>()) + ", found " + Describe(json));
            return;
        }
        if (auto read = ReadEnum<T>(json.get<std::string>(), "the name"))
            value = *read;
    } else if constexpr (requires(std::string_view text, std::string & error) { T::FromText(text, error); }) {
        if (!json.is_string()) {
            Error("expected a string, found " + Describe(json));
            return;
        }
        std::string error;
        if (auto read = T::FromText(json.get<std::string>(), error))
            value = std::move(*read);
        else
            Error(error);
    } else if constexpr (ContentTraits::IsVector<T>) {
        if (!json.is_array()) {
            Error("expected a list, found " + Describe(json));
            return;
        }
        T items;
        items.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            const auto place = Enter("[" + std::to_string(i) + "]");
            typename T::value_type item {};
            Read(json[i], item);
            items.push_back(std::move(item));
        }
        value = std::move(items);
    } else if constexpr (ContentTraits::IsDictionary<T>) {
        using Key = typename T::key_type;
        static_assert(std::is_enum_v<Key>, "content dictionaries are keyed by an enumeration");
        if (!json.is_object()) {
            Error("expected an object keyed by " + std::string(Enums::TypeName<Key>()) + ", found "
                + Describe(json));
            return;
        }
        T entries;
        for (const auto& [name, item] : json.items()) {
            const auto place = Enter(name);
            const auto key = ReadEnum<Key>(name, "the key");
            if (!key)
                continue;
            typename T::mapped_type read {};
            Read(item, read);
            entries.insert_or_assign(*key, std::move(read));
        }
        value = std::move(entries);
    } else if constexpr (ContentTraits::IsOptional<T>) {
        typename T::value_type read {};
        const auto before = _errors.size();
        Read(json, read);
        if (_errors.size() == before)
            value = std::move(read);
    } else if constexpr (ContentTraits::IsShared<T>) {
        using Base = typename T::element_type;
        ReadShared(json, value, static_cast<typename ContentKinds<Base>::Types*>(nullptr));
    } else {
        ReadObject(json, value);
    }
}

} // namespace tamzo::GameData
