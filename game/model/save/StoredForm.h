#pragma once

#include "engine/core/Json.h"
#include "game/model/config/Enums.h"
#include "game/model/save/JsonReader.h"
#include "game/model/save/JsonWriter.h"

#include <QtCore/QDateTime>
#include <tsl/ordered_map.h>

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace tamzo::Save {

/// A record of the save tree: it lists its stored members once, in their stored order, for reading and
/// writing alike:
///
///     template <typename V> void Fields(V& v) { v("Value", Value); v("Items", Items); }
///
/// `JsonWriter` visits it to write, `JsonReader` to read into an object that already holds its defaults.
template <typename T>
concept StoredRecord = requires(T& record, JsonWriter& writer, JsonReader& reader)
{
    record.Fields(writer);
    record.Fields(reader);
};

/// How one kind of value is written to and read from JSON. `Write` gives the JSON of a value; `Read`
/// reads JSON into a value that holds its default, or fails through the context.
template <typename T> struct StoredForm;

template <> struct StoredForm<bool>
{
    static Engine::Json Write(bool value, const JsonSerializerSettings& /*settings*/) { return value; }
    static void Read(const Engine::Json& json, bool& value, JsonReader::Context& context)
    {
        if (!json.is_boolean())
            context.Fail("expected true or false");
        value = json.get<bool>();
    }
};

/// Whole numbers are 32-bit: a number outside that range, or with a fraction, is not a stored whole number.
template <> struct StoredForm<int>
{
    static Engine::Json Write(int value, const JsonSerializerSettings& /*settings*/)
    {
        return static_cast<std::int64_t>(value);
    }
    static void Read(const Engine::Json& json, int& value, JsonReader::Context& context)
    {
        constexpr auto low = std::numeric_limits<int>::min();
        constexpr auto high = std::numeric_limits<int>::max();
        if (json.is_number_unsigned()) {
            const auto number = json.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(high))
                context.Fail("number out of range");
            value = static_cast<int>(number);
        } else if (json.is_number_integer()) {
            const auto number = json.get<std::int64_t>();
            if (number < low || number > high)
                context.Fail("number out of range");
            value = static_cast<int>(number);
        } else if (json.is_number_float()) {
            const double number = json.get<double>();
            if (!(std::floor(number) == number) || number < low || number > high)
                context.Fail("expected a whole number");
            value = static_cast<int>(number);
        } else {
            context.Fail("expected a whole number");
        }
    }
};

template <> struct StoredForm<float>
{
    static Engine::Json Write(float value, const JsonSerializerSettings& /*settings*/) { return value; }
    static void Read(const Engine::Json& json, float& value, JsonReader::Context& context)
    {
        if (!json.is_number())
            context.Fail("expected a number");
        value = json.get<float>();
    }
};

template <> struct StoredForm<std::string>
{
    static Engine::Json Write(const std::string& value, const JsonSerializerSettings& /*settings*/)
    {
        return value;
    }
    static void Read(const Engine::Json& json, std::string& value, JsonReader::Context& context)
    {
        if (!json.is_string())
            context.Fail("expected a text");
        value = json.get<std::string>();
    }
};

/// An enumeration-typed member is written as the value's name (its number when it has none) and read
/// from a name or a number. A number is taken as it stands, whether or not a value has it.
template <typename E>
requires std::is_enum_v<E>
struct StoredForm<E>
{
    static Engine::Json Write(E value, const JsonSerializerSettings& /*settings*/)
    {
        const auto name = GameData::Enums::Name(value);
        if (name.empty())
            return static_cast<std::int64_t>(value);
        return std::string(name);
    }
    static void Read(const Engine::Json& json, E& value, JsonReader::Context& context)
    {
        if (json.is_string()) {
            const auto named = GameData::Enums::FromNameOrNumber<E>(json.get_ref<const std::string&>());
            if (!named)
                context.Fail("no " + std::string(GameData::Enums::TypeName<E>()) + " is named \""
                    + json.get<std::string>() + "\"");
            value = *named;
            return;
        }
        int number = 0;
        StoredForm<int>::Read(json, number, context);
        value = static_cast<E>(number);
    }
};

template <StoredRecord T> struct StoredForm<T>
{
    static Engine::Json Write(const T& record, const JsonSerializerSettings& settings)
    {
        Engine::Json object = Engine::Json::object();
        JsonWriter writer(object, settings);
        // Listing the members only reads them when writing, so the one listing serves both directions.
        const_cast<T&>(record).Fields(writer);
        return object;
    }
    static void Read(const Engine::Json& json, T& record, JsonReader::Context& context)
    {
        if (!json.is_object())
            context.Fail("expected an object");
        JsonReader reader(json, context);
        record.Fields(reader);
    }
};

/// A member that may be absent: the writer leaves it out when empty.
template <typename T> struct StoredForm<std::optional<T>>
{
    static Engine::Json Write(const std::optional<T>& value, const JsonSerializerSettings& settings)
    {
        return StoredForm<T>::Write(*value, settings);
    }
    static void Read(const Engine::Json& json, std::optional<T>& value, JsonReader::Context& context)
    {
        value = T {};
        StoredForm<T>::Read(json, *value, context);
    }
};

/// A shared object (a dictionary that a record and its stored form hold together): the writer leaves
/// it out when null; the reader fills the object held, making one when there is none.
template <typename T> struct StoredForm<std::shared_ptr<T>>
{
    static Engine::Json Write(const std::shared_ptr<T>& value, const JsonSerializerSettings& settings)
    {
        return value ? StoredForm<T>::Write(*value, settings) : Engine::Json();
    }
    static void Read(const Engine::Json& json, std::shared_ptr<T>& value, JsonReader::Context& context)
    {
        if (!value)
            value = std::make_shared<T>();
        StoredForm<T>::Read(json, *value, context);
    }
};

/// A list holds exactly the stored items, in stored order.
template <typename T> struct StoredForm<std::vector<T>>
{
    static Engine::Json Write(const std::vector<T>& items, const JsonSerializerSettings& settings)
    {
        Engine::Json array = Engine::Json::array();
        for (const auto& item : items)
            array.push_back(StoredForm<T>::Write(item, settings));
        return array;
    }
    static void Read(const Engine::Json& json, std::vector<T>& items, JsonReader::Context& context)
    {
        if (!json.is_array())
            context.Fail("expected a list");
        items.clear();
        items.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            context.PushIndex(i);
            if (json[i].is_null())
                context.Fail("a list item is missing");
            T item {};
            StoredForm<T>::Read(json[i], item, context);
            items.push_back(std::move(item));
            context.Pop();
        }
    }
};

/// How a dictionary key is written as a JSON member name.
template <typename K> struct StoredKey;

/// Keys that are numbers (an enumeration's number, in the data-transfer objects) are decimal text.
template <> struct StoredKey<int>
{
    static std::string Write(int key) { return std::to_string(key); }
    static int Read(const std::string& text, JsonReader::Context& context)
    {
        int key = 0;
        const auto* end = text.data() + text.size();
        const auto [last, error] = std::from_chars(text.data(), end, key);
        if (error != std::errc() || last != end || text.empty())
            context.Fail("a key is not a whole number");
        return key;
    }
};

/// Keys that stay an enumeration are written by name and read from a name or a number.
template <typename E>
requires std::is_enum_v<E>
struct StoredKey<E>
{
    static std::string Write(E key)
    {
        const auto name = GameData::Enums::Name(key);
        return name.empty() ? std::to_string(static_cast<int>(key)) : std::string(name);
    }
    static E Read(const std::string& text, JsonReader::Context& context)
    {
        if (const auto named = GameData::Enums::FromName<E>(text))
            return *named;
        return static_cast<E>(StoredKey<int>::Read(text, context));
    }
};

/// A dictionary is a JSON object in its iteration order. Reading sets each stored entry: one that the
/// dictionary already holds (a pre-filled default) is replaced in its place, the others are appended,
/// and entries that the JSON does not carry stay. A null entry counts as absent.
template <typename K, typename V> struct StoredForm<tsl::ordered_map<K, V>>
{
    static Engine::Json Write(const tsl::ordered_map<K, V>& entries, const JsonSerializerSettings& settings)
    {
        Engine::Json object = Engine::Json::object();
        for (const auto& [key, value] : entries)
            object[StoredKey<K>::Write(key)] = StoredForm<V>::Write(value, settings);
        return object;
    }
    static void Read(const Engine::Json& json, tsl::ordered_map<K, V>& entries, JsonReader::Context& context)
    {
        if (!json.is_object())
            context.Fail("expected an object");
        for (const auto& [text, item] : json.items()) {
            if (item.is_null())
                continue;
            context.PushKey(text);
            const K key = StoredKey<K>::Read(text, context);
            V value {};
            StoredForm<V>::Read(item, value, context);
            entries.insert_or_assign(key, std::move(value));
            context.Pop();
        }
    }
};

/// A moment: ISO 8601 local time with its offset from UTC ("2024-03-01T00:00:00+03:00"), with
/// milliseconds only when there are some.
template <> struct StoredForm<QDateTime>
{
    static Engine::Json Write(const QDateTime& moment, const JsonSerializerSettings& /*settings*/)
    {
        const QTime time = moment.time();
        QString text = moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        if (time.msec() != 0)
            text += QStringLiteral(".%1").arg(time.msec(), 3, 10, QLatin1Char('0'));
        const int offset = moment.offsetFromUtc();
        const int minutes = std::abs(offset) / 60;
        text += QStringLiteral("%1%2:%3")
                    .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                    .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                    .arg(minutes % 60, 2, 10, QLatin1Char('0'));
        return text.toStdString();
    }
    static void Read(const Engine::Json& json, QDateTime& moment, JsonReader::Context& context)
    {
        if (!json.is_string())
            context.Fail("expected a date and time");
        const auto read
            = QDateTime::fromString(QString::fromStdString(json.get<std::string>()), Qt::ISODateWithMs);
        if (!read.isValid())
            context.Fail("expected a date and time");
        moment = read.toLocalTime();
    }
};

/// The JSON of a whole record.
template <StoredRecord T> Engine::Json ToJson(const T& record, const JsonSerializerSettings& settings)
{
    return StoredForm<T>::Write(record, settings);
}

/// Reads a whole record into `record`, which holds its defaults; throws `CorruptedRecord` on a record
/// that does not fit.
template <StoredRecord T>
void FromJson(const Engine::Json& json, T& record, const JsonSerializerSettings& settings)
{
    JsonReader::Context context(settings);
    StoredForm<T>::Read(json, record, context);
}

} // namespace tamzo::Save
