/*
 * Implements the helpers for geometry, scene items, colours and texts, none of which keeps state
 * between calls. Number texts take their separators from CurrentSeparators at the moment of the
 * call, so a text made earlier keeps its old separators after a change of language. FormatAsMoney
 * builds on FormatFixed, and FormatAsTime on FormatAsDays and FormatAsHours. The helpers for a
 * single item do nothing on null, and the ones for item lists skip null entries.
 */
#include "framework/addons/Extensions.h"

#include "engine/core/AppSettings.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/LocalizationSystem.h"
#include "engine/platform/ConnectionProbe.h"

#include <QQuickItem>
#include <QString>

#include <array>
#include <cstdio>
#include <numbers>
#include <stdexcept>

namespace tamzo::Addons {

Engine::Vector3Int Extensions::FloorToVector3Int(Engine::Vector3 v)
{
    // A bare cast would cut toward zero; flooring first sends -0.5 to -1, not 0.
    return {static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y)),
        static_cast<int>(std::floor(v.z))};
}

Engine::Vector3Int Extensions::FloorToVector3Int(Engine::Vector3 v, float offset)
{
    // An offset of 0.5 turns the floor into rounding to the nearest: 1.6 becomes 2.1 and gives 2.
    return FloorToVector3Int(Engine::Vector3 {v.x + offset, v.y + offset, v.z + offset});
}

bool Extensions::IsInside(const Engine::Rect& outer, const Engine::Rect& inner)
{
    return outer.Contains(inner.x, inner.y) && outer.Contains(inner.xMax(), inner.yMax());
}

bool Extensions::IsLayerInsideMask(int layer, std::uint32_t mask)
{
    // Wraps any layer into 0..31 (33 gives 1, -1 gives 31), because shifting a 32-bit value by 32
    // or more, or by a negative count, is undefined.
    const auto bit = static_cast<unsigned>(((layer % 32) + 32) % 32);
    return ((mask >> bit) & 1U) != 0U;
}

void Extensions::RefreshLayout(QQuickItem* item, bool hard)
{
    if (item == nullptr)
        return;
    item->polish();
    if (hard)
        item->ensurePolished();
}

void Extensions::DestroyChildren(QQuickItem* item)
{
    if (item == nullptr)
        return;
    // The loop walks its own copy of the list, since detaching a child changes the item's
    // children. Deletion waits for the event loop, so each child is detached and hidden first and
    // is gone from the scene at once.
    const auto children = item->childItems();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->setParentItem(nullptr);
        (*it)->setVisible(false);
        (*it)->deleteLater();
    }
}

void Extensions::Reset(QQuickItem* item)
{
    if (item == nullptr)
        return;
    item->setPosition(QPointF(0.0, 0.0));
    item->setRotation(0.0);
    item->setScale(1.0);
}

void Extensions::LookAtSmooth(QQuickItem* item, Engine::Vector2 target, float speed)
{
    if (item == nullptr)
        return;
    const QPointF centre = item->position() + QPointF(item->width() / 2.0, item->height() / 2.0);
    // The y axis points down, so atan2 yields clockwise degrees, the same sense as item rotation:
    // a target to the right gives 0, one straight below gives 90.
    const double wanted
        = std::atan2(static_cast<double>(target.y) - centre.y(), static_cast<double>(target.x) - centre.x())
        * 180.0 / std::numbers::pi;
    // Capped at 1, so a long frame lands on the wanted angle instead of swinging past it.
    const double t
        = std::clamp(Engine::FrameLoop::Current().DeltaTime(Engine::Clock::Scaled) * speed, 0.0, 1.0);
    // The shorter way round, as an interpolation of rotations takes it.
    const double current = item->rotation();
    // The remainder lies in -180..180: from 350 to 10 the plain difference is -340, but this gives
    // 20.
    const double difference = std::remainder(wanted - current, 360.0);
    item->setRotation(current + difference * t);
}

void Extensions::Off(const std::vector<QQuickItem*>& items)
{
    for (auto* item : items) {
        if (item != nullptr)
            item->setVisible(false);
    }
}

void Extensions::On(const std::vector<QQuickItem*>& items)
{
    for (auto* item : items) {
        if (item != nullptr)
            item->setVisible(true);
    }
}

void Extensions::SetColorAlpha(QObject* graphic, float newAlpha)
{
    if (graphic == nullptr)
        return;
    auto color = graphic->property("color").value<QColor>();
    color.setAlphaF(std::clamp(newAlpha, 0.0F, 1.0F));
    graphic->setProperty("color", color);
}

Engine::Color Extensions::MakeDarker(Engine::Color color, float multiply)
{
    // The lower bound of 1 rules out both brightening and a division by zero; 2 halves each
    // channel.
    const float k = std::clamp(multiply, 1.0F, 2.0F);
    return {color.r / k, color.g / k, color.b / k, 1.0F};
}

Engine::Color Extensions::MakeBrighter(Engine::Color color, float multiply)
{
    // A multiply of 1.5 gives k = 0.5, which lifts a channel of 0.4 to 0.7.
    const float k = multiply < 1.0F ? 0.0F : std::min(multiply, 2.0F) - 1.0F;
    const auto lift = [k](float c) { return std::clamp(c + (1.0F - c) * k, 0.0F, 1.0F); };
    return {lift(color.r), lift(color.g), lift(color.b), color.a};
}

Engine::Color Extensions::Blend(const std::vector<Engine::Color>& colors, float value)
{
    const auto n = static_cast<int>(colors.size());
    const float step = 1.0F / static_cast<float>(n - 1);
    // With three colours the step is 0.5, so 0.75 falls in segment 1 with t = 0.5, halfway between
    // the second and third colours. The cap at n - 2 keeps i + 1 a valid index when value is 1 or
    // more.
    const int i = std::clamp(static_cast<int>(value / step), 0, n - 2);
    const float t = std::clamp((value - step * static_cast<float>(i)) / step, 0.0F, 1.0F);
    const auto& from = colors[static_cast<std::size_t>(i)];
    const auto& to = colors[static_cast<std::size_t>(i + 1)];
    const auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    return {lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), lerp(from.a, to.a)};
}

QColor Extensions::ToQColor(Engine::Color color)
{
    // QColor::fromRgbF does not clamp, so channels outside 0..1 are cut here.
    const auto unit = [](float c) { return std::clamp(c, 0.0F, 1.0F); };
    return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

Engine::Color Extensions::FromQColor(const QColor& color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

float Extensions::GetSinusoidValue(float procentage, float min, float max)
{
    // The wave is 0 at procentage 0, 0.5 at 0.5 and 1 at 1. The input is not clamped, so beyond 1
    // it falls again and is back at 0 for 2.
    const double wave
        = (std::sin(static_cast<double>(procentage) * std::numbers::pi - std::numbers::pi / 2.0) + 1.0) / 2.0;
    return static_cast<float>(static_cast<double>(min) + static_cast<double>(max - min) * wave);
}

float Extensions::GetSinusoidValue(float procentage, Engine::Vector2 range)
{
    return GetSinusoidValue(procentage, range.x, range.y);
}

float Extensions::GetSinusoidValue(float procentage, Engine::Vector2Int range)
{
    return GetSinusoidValue(procentage, static_cast<float>(range.x), static_cast<float>(range.y));
}

std::string Extensions::GetNumberSymbol(int value)
{
    return value > 0 ? "+" : (value < 0 ? "-" : "");
}

std::string Extensions::GetNumberSymbol(float value)
{
    return value > 0.0F ? "+" : (value < 0.0F ? "-" : "");
}

std::string Extensions::GetRomanNumber(int number)
{
    if (number < 0 || number > 3999)
        throw std::invalid_argument("Value must be in the range 0 - 3,999.");
    if (number == 0)
        return "N";
    // Must stay in descending order, with the subtractive pairs in place, because the loop below
    // takes the largest value that fits: 1994 becomes M, CM, XC, IV.
    static constexpr std::array<std::pair<int, const char*>, 13> numerals {
        {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"},
            {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}}};
    std::string result;
    for (const auto& [value, letters] : numerals) {
        while (number >= value) {
            result += letters;
            number -= value;
        }
    }
    return result;
}

int Extensions::SwitchValueByCarousel(int value, int plus, int length)
{
    // Also keeps the remainders below from dividing by zero.
    if (length <= 0) {
        Engine::Log::Error("Error! SwitchValueByCarousel Length Is Zero");
        return value;
    }
    if (plus > 0)
        return (value + plus) % length;
    // In C++ a remainder keeps the sign of its dividend, so length is added first: from 0, a step
    // of -1 with length 5 gives 4. One added length covers steps back of up to length from a valid
    // position.
    if (plus < 0)
        return (value + plus + length) % length;
    return 0;
}

Extensions::NumberSeparators Extensions::CurrentSeparators()
{
    // Only Russian is written with a decimal comma; every other language of the game with a point.
    if (Engine::LocalizationSystem::Current().SelectedLocale() == "ru")
        return {',', ' '};
    return {'.', ','};
}

std::string Extensions::FormatNumber(double value)
{
    // QString::number ignores the locale and writes a point, which is then replaced. The 'g'
    // format turns to an exponent once seven digits cannot hold the whole part: 12345678 gives
    // "1.234568e+07".
    QString text = QString::number(value, 'g', 7);
    text.replace(QLatin1Char('.'), QLatin1Char(CurrentSeparators().Decimal));
    return text.toStdString();
}

std::string Extensions::FormatFixed(double value, int decimals)
{
    // snprintf cuts what does not fit, so the text has at most 63 characters.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text(buffer);
    const char separator = CurrentSeparators().Decimal;
    for (auto& c : text) {
        if (c == '.')
            c = separator;
    }
    return text;
}

std::string Extensions::FormatAsMoney(int money)
{
    // Widened first: the magnitude of the smallest int does not fit an int.
    const std::int64_t amount = money;
    const std::int64_t magnitude = amount < 0 ? -amount : amount;
    std::string text;
    // The magnitude picks the unit, but the signed amount is divided, so -15000 keeps its minus as
    // "-15.00K".
    if (magnitude >= 1'000'000'000) {
        text = FormatFixed(static_cast<double>(amount) / 1e9, 3) + "B";
    } else if (magnitude >= 1'000'000) {
        text = FormatFixed(static_cast<double>(amount) / 1e6, 3) + "M";
    } else if (magnitude >= 10'000) {
        text = FormatFixed(static_cast<double>(amount) / 1e3, 2) + "K";
    } else if (amount == 0) {
        text = "0";
    } else {
        const std::string digits = std::to_string(magnitude);
        const char group = CurrentSeparators().Group;
        if (amount < 0)
            text += '-';
        for (std::size_t i = 0; i < digits.size(); ++i) {
            // A separator goes in wherever a multiple of three digits remains: in "1234" that is
            // before the 2. The test on i prevents a leading separator.
            if (i > 0 && (digits.size() - i) % 3 == 0)
                text += group;
            text += digits[i];
        }
    }
    return text;
}

std::string Extensions::FormatAsHours(int seconds)
{
    // Negative input counts as 0. The minutes are not wrapped into hours: 3725 gives "62:05".
    const int s = std::max(0, seconds);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", s / 60, s % 60);
    return buffer;
}

std::string Extensions::FormatAsDays(int minutes)
{
    // Whole days only, rounded down: 2879 minutes give "1".
    return std::to_string(std::max(0, minutes) / 1440);
}

std::string Extensions::FormatAsTime(
    int time, std::string_view days, std::string_view hours, std::string_view minutes)
{
    // Here time counts minutes. FormatAsHours can be reused below a day because it only splits by
    // 60: 90 gives "01:30" with the hours word, 45 gives "00:45" with the minutes word.
    if (time >= 1440)
        return FormatAsDays(time) + " " + std::string(days);
    return FormatAsHours(time) + " " + std::string(time < 60 ? minutes : hours);
}

std::string Extensions::FormatAsTime(int time, const std::vector<std::string>& timeStr)
{
    // Fewer than three words make at() throw std::out_of_range; extra ones are ignored.
    return FormatAsTime(time, timeStr.at(0), timeStr.at(1), timeStr.at(2));
}

std::string Extensions::FirstLetterToUpper(std::string_view source)
{
    if (source.empty())
        return {};
    // Letters are UTF-8, so the first character may take several bytes (Cyrillic takes two).
    QString text = QString::fromUtf8(source.data(), static_cast<qsizetype>(source.size()));
    // QString holds UTF-16, where some characters take a surrogate pair; both halves must go to
    // toUpper together.
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    text = text.left(first).toUpper() + text.mid(first);
    return text.toStdString();
}

std::string Extensions::ReplaceFirst(std::string_view str, std::string_view search, std::string_view replace)
{
    // An empty search is found at position 0, so replace is then put in front of the text.
    const auto position = str.find(search);
    if (position == std::string_view::npos)
        return std::string(str);
    std::string result(str.substr(0, position));
    result += replace;
    result += str.substr(position + search.size());
    return result;
}

Engine::Task<bool> Extensions::HasInternetConnectionAsync()
{
    const auto& settings = Engine::AppSettings::Current();
    auto probe = Engine::ConnectionProbe::Start(settings.ProbeHost, settings.ProbePort, 1000);
    // The lambda may refer to probe because the local lives in the coroutine's frame, which
    // outlasts the suspension.
    co_await Engine::WaitUntil([&probe] { return probe.IsDone(); }, Engine::Clock::Unscaled);
    co_return probe.Result();
}

} // namespace tamzo::Addons
