#pragma once

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ReactiveDictionary.h"
#include "engine/core/Rect.h"
#include "engine/core/Rounding.h"
#include "engine/core/Task.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector3Int.h"

#include <QColor>
#include <QMetaEnum>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class QObject;
class QQuickItem;

namespace tamzo::Addons {

/// The framework's stateless helpers: clamped dictionary updates, list and vector helpers, colour shades,
/// and the number and time texts that the game's labels show.
///
/// Numbers are written the way the selected language writes them: English with a decimal point and commas
/// between groups of digits ("1,234", "15.00K"), Russian with a decimal comma and spaces between groups
/// ("1 234", "15,00K").
class Extensions
{
public:
    /// The separators of the selected language.
    struct NumberSeparators
    {
        char Decimal;
        char Group;
    };
    static NumberSeparators CurrentSeparators();

    // Dictionaries and collections -------------------------------------------------------------------

    /// Stores `value` clamped to `clampRange` ((0, 0): no limit). Int values are clamped as floats and
    /// rounded halves to even. Works on any map with `find` and `operator[]`, and on reactive dictionaries
    /// (a replace event for an existing key, an add event for a new one).
    template <typename Map, typename Key>
    static Map& SetOrUpdate(
        Map& dictionary, const Key& key, typename Map::mapped_type value, Engine::Vector2 clampRange)
    {
        Store(dictionary, key, Clamp(value, clampRange));
        return dictionary;
    }
    template <typename K, typename V>
    static Engine::ReactiveDictionary<K, V>& SetOrUpdate(
        Engine::ReactiveDictionary<K, V>& dictionary, const K& key, V value, Engine::Vector2 clampRange)
    {
        dictionary.Set(key, Clamp(value, clampRange));
        return dictionary;
    }
    /// Adds `value` to the stored one (when there is one), then `SetOrUpdate`.
    template <typename Map, typename Key>
    static Map& AddOrUpdate(
        Map& dictionary, const Key& key, typename Map::mapped_type value, Engine::Vector2 clampRange)
    {
        if (const auto it = dictionary.find(key); it != dictionary.end())
            value = it->second + value;
        return SetOrUpdate(dictionary, key, value, clampRange);
    }
    template <typename K, typename V>
    static Engine::ReactiveDictionary<K, V>& AddOrUpdate(
        Engine::ReactiveDictionary<K, V>& dictionary, const K& key, V value, Engine::Vector2 clampRange)
    {
        if (const auto stored = dictionary.TryGet(key))
            value = *stored + value;
        return SetOrUpdate(dictionary, key, value, clampRange);
    }
    /// The stored value; a missing key gets `defaultValue` first.
    template <typename Map, typename Key>
    static typename Map::mapped_type GetOrAddDefault(
        Map& dictionary, const Key& key, typename Map::mapped_type defaultValue)
    {
        if (const auto it = dictionary.find(key); it != dictionary.end())
            return it->second;
        dictionary[key] = defaultValue;
        return defaultValue;
    }
    /// A new dictionary with every entry of both; a key in both holds the sum.
    template <typename Map> static Map UnionDictionaries(const Map& first, const Map& second)
    {
        Map result = first;
        for (const auto& [key, value] : second) {
            if (auto it = result.find(key); it != result.end())
                result[key] = it->second + value;
            else
                result[key] = value;
        }
        return result;
    }
    template <typename T> static bool TryAdd(std::vector<T>& list, const T& item)
    {
        if (std::find(list.begin(), list.end(), item) != list.end())
            return false;
        list.push_back(item);
        return true;
    }
    template <typename T> static bool TryRemove(std::vector<T>& list, const T& item)
    {
        const auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end())
            return false;
        list.erase(it);
        return true;
    }
    /// The list must not be empty.
    template <typename List> static const auto& GetRandomItem(const List& list)
    {
        return list[static_cast<std::size_t>(
            Engine::Random::Shared().Range(0, static_cast<int>(std::size(list))))];
    }
    /// Shuffles in place, from the last position down to position 2; lists of fewer than three stay.
    template <typename List> static void Shuffle(List& list)
    {
        auto n = static_cast<int>(std::size(list)) - 1;
        if (n < 2)
            return;
        while (n > 1) {
            const int j = Engine::Random::Shared().Range(0, n + 1);
            std::swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(n)]);
            --n;
        }
    }
    template <typename List> static bool IsEmpty(const List& list) { return std::size(list) == 0; }
    template <typename List> static const auto& First(const List& list) { return list[0]; }
    template <typename List> static const auto& Last(const List& list) { return list[std::size(list) - 1]; }
    /// How many items equal `item`; -1, not 0, when none does.
    template <typename List, typename T> static int GetEqualsCount(const List& list, const T& item)
    {
        const auto count = static_cast<int>(std::count(std::begin(list), std::end(list), item));
        return count == 0 ? -1 : count;
    }
    template <typename List, typename Fn> static void All(List& list, Fn&& action)
    {
        for (auto& item : list)
            action(item);
    }
    template <typename T, typename Fn> static T& With(T& self, Fn&& set)
    {
        set(self);
        return self;
    }
    template <typename T, typename Fn> static T& With(T& self, Fn&& apply, const std::function<bool()>& when)
    {
        if (when())
            apply(self);
        return self;
    }
    template <typename T, typename Fn> static T& With(T& self, Fn&& apply, bool when)
    {
        if (when)
            apply(self);
        return self;
    }
    /// The member whose name is exactly `text` (case-sensitive); anything else, numbers included, gives
    /// `defaultValue`. The enumeration must be declared with Q_ENUM.
    template <typename E> static E ToEnum(std::string_view text, E defaultValue)
    {
        const QMetaEnum meta = QMetaEnum::fromType<E>();
        for (int i = 0; i < meta.keyCount(); ++i) {
            if (text == meta.key(i))
                return static_cast<E>(meta.value(i));
        }
        return defaultValue;
    }
    template <typename T> static T SetIfNotNull(const T& current, const std::optional<T>& value)
    {
        return value ? *value : current;
    }

    // Vectors, rectangles and objects --------------------------------------------------------------------

    static Engine::Vector3 WithX(Engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static Engine::Vector3 WithY(Engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    static Engine::Vector3 WithZ(Engine::Vector3 v, float z) { return {v.x, v.y, z}; }
    static Engine::Vector3 AddX(Engine::Vector3 v, float x) { return {v.x + x, v.y, v.z}; }
    static Engine::Vector3 AddY(Engine::Vector3 v, float y) { return {v.x, v.y + y, v.z}; }
    static Engine::Vector3 AddZ(Engine::Vector3 v, float z) { return {v.x, v.y, v.z + z}; }
    static Engine::Vector2 XZ(Engine::Vector3 v) { return {v.x, v.z}; }
    static Engine::Vector2 ToVector2(Engine::Vector3 v) { return {v.x, v.z}; }
    static Engine::Vector3 X0Z(Engine::Vector2 v) { return {v.x, 0.0F, v.y}; }
    static Engine::Vector3 ToVector3(Engine::Vector2 v, float y) { return {v.x, y, v.y}; }
    static Engine::Vector3Int FloorToVector3Int(Engine::Vector3 v);
    static Engine::Vector3Int FloorToVector3Int(Engine::Vector3 v, float offset);

    static bool InRange(int value, Engine::Vector2Int range) { return value >= range.x && value <= range.y; }
    static bool InRange(int value, int min, int max) { return value >= min && value <= max; }
    static bool InRange(int value, Engine::Vector2 range)
    {
        return static_cast<float>(value) >= range.x && static_cast<float>(value) <= range.y;
    }
    static bool InRange(float value, float min, float max) { return value >= min && value <= max; }
    static bool InRange(float value, Engine::Vector2 range) { return value >= range.x && value <= range.y; }
    static bool InRange(float value, Engine::Vector2Int range)
    {
        return value >= static_cast<float>(range.x) && value <= static_cast<float>(range.y);
    }
    /// Both corners of `inner` inside `outer` (upper edges outside), so a rectangle is not inside itself.
    static bool IsInside(const Engine::Rect& outer, const Engine::Rect& inner);
    static bool IsLayerInsideMask(int layer, std::uint32_t mask);

    /// Rebuilds the layout under `item` now (`hard`) or marks it for the next frame.
    static void RefreshLayout(QQuickItem* item, bool hard);
    /// Destroys every child item, from the last to the first.
    static void DestroyChildren(QQuickItem* item);
    /// Position (0, 0), no rotation, scale 1.
    static void Reset(QQuickItem* item);
    /// Turns `item` toward `target` (in its parent's coordinates) by the factor scaled frame time x speed.
    static void LookAtSmooth(QQuickItem* item, Engine::Vector2 target, float speed);
    static void Off(const std::vector<QQuickItem*>& items);
    static void On(const std::vector<QQuickItem*>& items);
    /// Sets the alpha of a graphic's `color`, keeping r, g and b.
    static void SetColorAlpha(QObject* graphic, float newAlpha);

    // Colours and numbers --------------------------------------------------------------------------------

    /// r, g and b divided by `multiply` clamped to 1..2; alpha 1.
    static Engine::Color MakeDarker(Engine::Color color, float multiply);
    /// Each channel moved toward 1 by min(multiply, 2) - 1 (nothing below 1); alpha kept.
    static Engine::Color MakeBrighter(Engine::Color color, float multiply);
    /// A point of the piecewise-linear gradient through `colors` (at least two).
    static Engine::Color Blend(const std::vector<Engine::Color>& colors, float value);
    static Engine::Color NoAlpha(Engine::Color color) { return {color.r, color.g, color.b, 0.0F}; }
    static Engine::Color MaxAlpha(Engine::Color color) { return {color.r, color.g, color.b, 1.0F}; }
    static Engine::Color SetAlpha(Engine::Color color, float alpha)
    {
        return {color.r, color.g, color.b, alpha};
    }
    static QColor ToQColor(Engine::Color color);
    static Engine::Color FromQColor(const QColor& color);

    /// min + (max - min) x (sin(procentage x pi - pi/2) + 1) / 2: a slow start and a slow end.
    static float GetSinusoidValue(float procentage, float min, float max);
    static float GetSinusoidValue(float procentage, Engine::Vector2 range);
    static float GetSinusoidValue(float procentage, Engine::Vector2Int range);
    static std::string GetNumberSymbol(int value);
    static std::string GetNumberSymbol(float value);
    /// 0 gives "N"; throws std::invalid_argument outside 0..3999.
    static std::string GetRomanNumber(int number);
    /// Steps through positions 0..length-1 with wrap-around; a step of 0 goes back to 0.
    static int SwitchValueByCarousel(int value, int plus, int length);

    // Texts -------------------------------------------------------------------------------------------

    /// "0", "9,999", then "15.00K", "2.500M", "1.235B" from ten thousand, a million, a billion (in Russian
    /// "9 999", "15,00K", "2,500M", "1,235B").
    static std::string FormatAsMoney(int money);
    static std::string FormatAsTime(
        int time, std::string_view days, std::string_view hours, std::string_view minutes);
    /// `timeStr` holds the days, hours and minutes words.
    static std::string FormatAsTime(int time, const std::vector<std::string>& timeStr);
    static std::string FormatAsDays(int minutes);
    /// "mm:ss" of whole minutes (not limited to 59) and seconds.
    static std::string FormatAsHours(int seconds);
    static std::string FirstLetterToUpper(std::string_view source);
    static std::string ReplaceFirst(std::string_view str, std::string_view search, std::string_view replace);

    /// Whether the configured probe host answers a connection within a second. The probe runs on a worker
    /// thread; the task resumes on the frame loop. Every failure is false.
    static Engine::Task<bool> HasInternetConnectionAsync();

    /// `value` with up to seven significant digits and the selected language's decimal separator.
    static std::string FormatNumber(double value);
    /// `value` in fixed point with `decimals` digits and the selected language's decimal separator.
    static std::string FormatFixed(double value, int decimals);

private:
    template <typename V> static V Clamp(V value, Engine::Vector2 range)
    {
        float min = -std::numeric_limits<float>::infinity();
        float max = std::numeric_limits<float>::infinity();
        if (!(range == Engine::Vector2 {0.0F, 0.0F})) {
            min = range.x;
            max = range.y;
        }
        if constexpr (std::is_integral_v<V>) {
            float clamped = static_cast<float>(value);
            clamped = clamped < min ? min : (clamped > max ? max : clamped);
            return static_cast<V>(Engine::RoundToEven(clamped));
        } else {
            return value < min ? static_cast<V>(min) : (value > max ? static_cast<V>(max) : value);
        }
    }
    template <typename Map, typename Key, typename V>
    static void Store(Map& dictionary, const Key& key, V value)
    {
        dictionary[key] = value;
    }
};

} // namespace tamzo::Addons
