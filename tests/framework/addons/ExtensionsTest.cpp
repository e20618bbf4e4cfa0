/*
 * Pins the exact results of a set of static helpers: text for money, durations and Roman numerals,
 * clamped dictionary updates, carousel steps, colour arithmetic, and list, range and enum helpers.
 * Expected values sit next to their inputs, so a changed rounding rule or limit fails on a visible
 * row. Money text depends on the selected locale, which is why its test first builds a
 * localization system from temporary files. Some tests also touch shared state, namely the log's
 * quiet flag and the shared random generator.
 */
#include "framework/addons/Extensions.h"
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/ReactiveDictionary.h"
#include "framework/localization/LocalizationManager.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <stdexcept>
#include <tsl/ordered_map.h>

using tamzo::Addons::Extensions;
using namespace tamzo::Engine;

using Locales = tamzo::Localization::LocalizationManager::Locales;

TEST(Extensions, FormatsMoneyTheWayTheSelectedLanguageWritesNumbers)
{
    tamzo::Tests::TempFolder folder;
    folder.Write("en/UI.json", R"({"a": "a"})");
    folder.Write("ru/UI.json", R"({"a": "а"})");
    auto preferences = Preferences::InMemory();
    Preferences::Scope preferencesScope {*preferences};
    LocalizationSystem system {folder.Path()};
    // FormatAsMoney is not handed a locale, so the system has to be made current for as long as
    // the cases run.
    LocalizationSystem::Scope systemScope {system};
    ASSERT_TRUE(system.Initialize());

    struct Case
    {
        int money;
        const char* english;
        const char* russian;
    };
    // Up to 9999 the number is written in full with a group separator; from 10000 it turns into
    // thousands with two decimals, then into millions and billions with three. The unit is chosen
    // before rounding, so 999999 is 999.999 thousand and becomes 1000.00K, not 1.000M. INT_MIN is
    // a row because its positive counterpart does not fit an int.
    const Case cases[] = {
        {0, "0", "0"},
        {7, "7", "7"},
        {1234, "1,234", "1 234"},
        {-1234, "-1,234", "-1 234"},
        {9999, "9,999", "9 999"},
        {10000, "10.00K", "10,00K"},
        {60000, "60.00K", "60,00K"},
        {-15000, "-15.00K", "-15,00K"},
        {999999, "1000.00K", "1000,00K"},
        {1000000, "1.000M", "1,000M"},
        {2500000, "2.500M", "2,500M"},
        {1234567890, "1.235B", "1,235B"},
        {INT_MAX, "2.147B", "2,147B"},
        {INT_MIN, "-2.147B", "-2,147B"},
    };
    // The locale that Initialize picks is not assumed; English is selected only when it is not
    // already current.
    if (system.SelectedLocale() != "en") {
        ASSERT_TRUE(system.SelectLocale("en"));
    }
    for (const auto& c : cases)
        EXPECT_EQ(Extensions::FormatAsMoney(c.money), c.english) << c.money;
    ASSERT_TRUE(system.SelectLocale("ru"));
    for (const auto& c : cases)
        EXPECT_EQ(Extensions::FormatAsMoney(c.money), c.russian) << c.money;
}

TEST(Extensions, FormatsDurations)
{
    // The input is in minutes, and hours run on past 24: 3725 is 62 * 60 + 5, hence 62:05.
    // Negative input is written as zero.
    EXPECT_EQ(Extensions::FormatAsHours(90), "01:30");
    EXPECT_EQ(Extensions::FormatAsHours(3725), "62:05");
    EXPECT_EQ(Extensions::FormatAsHours(-5), "00:00");
    // Days are rounded down: 2879 minutes is one short of the 2880 in two days.
    EXPECT_EQ(Extensions::FormatAsDays(2879), "1");
    const std::vector<std::string> words {"d", "h", "min"};
    // The words are given in the order day, hour, minute, and the largest unit reached picks one:
    // 59 still takes the minute word, 60 the hour word. From 1440 on only whole days are written,
    // so the extra 60 minutes of 1500 are dropped.
    EXPECT_EQ(Extensions::FormatAsTime(45, words), "00:45 min");
    EXPECT_EQ(Extensions::FormatAsTime(59, words), "00:59 min");
    EXPECT_EQ(Extensions::FormatAsTime(60, words), "01:00 h");
    EXPECT_EQ(Extensions::FormatAsTime(90, "d", "h", "min"), "01:30 h");
    EXPECT_EQ(Extensions::FormatAsTime(1440, words), "1 d");
    EXPECT_EQ(Extensions::FormatAsTime(1500, words), "1 d");
}

TEST(Extensions, WritesRomanNumerals)
{
    // Covers both ends of the range, with N for zero, and the subtractive pairs. 1994 splits into
    // 1000, 900, 90 and 4, giving M, CM, XC and IV.
    const std::pair<int, const char*> cases[] = {{0, "N"}, {1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"},
        {40, "XL"}, {90, "XC"}, {400, "CD"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(Extensions::GetRomanNumber(number), text) << number;
    for (const int outside : {-1, 4000}) {
        // Catching by hand allows the message to be compared as well; ADD_FAILURE covers the case
        // where the call returns normally.
        try {
            Extensions::GetRomanNumber(outside);
            ADD_FAILURE() << outside << " did not throw";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Value must be in the range 0 - 3,999.");
        }
    }
}

TEST(Extensions, ClampsDictionaryUpdates)
{
    std::map<int, int> ints;
    // The vector holds minimum and maximum: 150 is cut to 100, while a pair of zeros means no
    // limit and 150 stays. A value cut at a fractional limit is rounded half to even, so 11 cut at
    // 10.5 gives 10 and 12 cut at 11.5 gives 12.
    Extensions::SetOrUpdate(ints, 1, 150, Vector2 {0, 100});
    Extensions::SetOrUpdate(ints, 2, 150, Vector2 {0, 0});
    Extensions::SetOrUpdate(ints, 3, 11, Vector2 {0, 10.5F});
    Extensions::SetOrUpdate(ints, 4, 12, Vector2 {0, 11.5F});
    EXPECT_EQ(ints, (std::map<int, int> {{1, 100}, {2, 150}, {3, 10}, {4, 12}}));

    tsl::ordered_map<std::string, float> floats;
    floats["warm"] = 0.9F;
    // Unlike SetOrUpdate, this adds to the value already stored: 0.9 + 0.3 is 1.2, cut to 1. For a
    // missing key the amount itself is stored, clamped too, so -2 becomes -1.
    Extensions::AddOrUpdate(floats, std::string("warm"), 0.3F, Vector2 {0, 1});
    Extensions::AddOrUpdate(floats, std::string("new"), -2.0F, Vector2 {-1, 1});
    EXPECT_FLOAT_EQ(floats["warm"], 1.0F);
    EXPECT_FLOAT_EQ(floats["new"], -1.0F);
    // The default is not only returned but also stored, which the size of 3 confirms.
    EXPECT_EQ(Extensions::GetOrAddDefault(floats, std::string("late"), 0.5F), 0.5F);
    EXPECT_EQ(floats.size(), 3u);

    ReactiveDictionary<int, int> observed;
    Lifetime owner;
    std::vector<std::string> events;
    observed.Added.Subscribe(
        owner, [&](const auto& e) { events.push_back("add " + std::to_string(e.Value)); });
    observed.Replaced.Subscribe(
        owner, [&](const auto& e) { events.push_back("replace " + std::to_string(e.NewValue)); });
    Extensions::AddOrUpdate(observed, 7, 5, Vector2 {});
    // The sum 5 + 5 = 10 is cut to 8 before it is written, so observers get one replacement with
    // the final value and never see 10.
    Extensions::AddOrUpdate(observed, 7, 5, Vector2 {0, 8});
    EXPECT_EQ(events, (std::vector<std::string> {"add 5", "replace 8"}));

    const std::map<std::string, float> a {{"x", 1.0F}, {"y", 2.0F}}, b {{"y", 3.0F}, {"z", 4.0F}};
    // Values under a key found in both maps are added: y is 2 + 3 = 5.
    EXPECT_EQ(
        Extensions::UnionDictionaries(a, b), (std::map<std::string, float> {{"x", 1}, {"y", 5}, {"z", 4}}));
}

TEST(Extensions, StepsThroughACarousel)
{
    // The arguments are the current index, the step and the length. Steps wrap at both ends, and a
    // step of 0 goes to the first index instead of staying at 1.
    EXPECT_EQ(Extensions::SwitchValueByCarousel(2, 1, 3), 0);
    EXPECT_EQ(Extensions::SwitchValueByCarousel(0, -1, 3), 2);
    EXPECT_EQ(Extensions::SwitchValueByCarousel(1, 0, 3), 0);
    Log::SetQuiet(true);
    std::vector<std::string> errors;
    auto sink = Log::AddSink([&](LogLevel, std::string_view line) { errors.emplace_back(line); });
    // With a length of 0 there is nothing to wrap around, so the index comes back unchanged and
    // one error is logged.
    EXPECT_EQ(Extensions::SwitchValueByCarousel(1, 1, 0), 1);
    Log::SetQuiet(false);
    EXPECT_EQ(errors, std::vector<std::string> {"Error! SwitchValueByCarousel Length Is Zero"});
}

TEST(Extensions, ShadesAndBlendsColours)
{
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 1e-6F && std::abs(a.g - b.g) < 1e-6F && std::abs(a.b - b.b) < 1e-6F
            && std::abs(a.a - b.a) < 1e-6F;
    };
    const Color base {0.8F, 0.4F, 0.2F, 0.5F};
    // The effect is limited at both ends: a factor of 5 halves the channels just as 2 does, and
    // 0.5 leaves them as they are. Alpha is set to 1 whatever the base had.
    EXPECT_TRUE(near(Extensions::MakeDarker(base, 2), {0.4F, 0.2F, 0.1F, 1}));
    EXPECT_TRUE(near(Extensions::MakeDarker(base, 5), {0.4F, 0.2F, 0.1F, 1}));
    EXPECT_TRUE(near(Extensions::MakeDarker(base, 0.5F), {0.8F, 0.4F, 0.2F, 1}));
    // A factor below 1 must not darken. With 1.5 blue moves half of the way to 1, 0.2 + 0.5 * 0.8
    // = 0.6, and alpha keeps its 0.5, unlike in MakeDarker.
    EXPECT_TRUE(near(Extensions::MakeBrighter(base, 0.9F), base));
    EXPECT_NEAR(Extensions::MakeBrighter(base, 1.5F).b, 0.6F, 1e-6F);
    EXPECT_EQ(Extensions::MakeBrighter(base, 1.5F).a, 0.5F);

    const std::vector<Color> colors {{0, 0, 0, 0}, {1, 0, 0, 1}, {1, 1, 1, 1}};
    // Positions 0 to 1 are spread evenly over the list: of three colours the second sits at 0.5,
    // and 0.75 is halfway from the second to the third. Positions outside that range stop at the
    // first or last colour.
    EXPECT_TRUE(near(Extensions::Blend(colors, 0.5F), colors[1]));
    EXPECT_TRUE(near(Extensions::Blend(colors, 0.75F), {1, 0.5F, 0.5F, 1}));
    EXPECT_TRUE(near(Extensions::Blend(colors, -1.0F), colors[0]));
    EXPECT_TRUE(near(Extensions::Blend(colors, 2.0F), colors[2]));
    EXPECT_FLOAT_EQ(Extensions::GetSinusoidValue(0.5F, 10.0F, 20.0F), 15.0F);
    EXPECT_FLOAT_EQ(Extensions::GetSinusoidValue(1.0F, Vector2Int {10, 20}), 20.0F);
}

TEST(Extensions, HelpsWithListsRangesAndTexts)
{
    std::vector<int> two {1, 2};
    Extensions::Shuffle(two);
    EXPECT_EQ(two, (std::vector<int> {1, 2}));
    // One draw only, for the last position: positions 0 and 1 are never swapped with each other.
    std::set<std::vector<int>> seen;
    // Seeding makes the run repeatable, and sixty seeds are enough to meet every possible order.
    // Swapping the last element with position 2, 1 or 0 gives 1 2 3, 1 3 2 or 3 2 1.
    for (int seed = 0; seed < 60; ++seed) {
        Random::Shared().Seed(static_cast<std::uint64_t>(seed));
        std::vector<int> three {1, 2, 3};
        Extensions::Shuffle(three);
        seen.insert(three);
    }
    EXPECT_EQ(seen, (std::set<std::vector<int>> {{1, 2, 3}, {1, 3, 2}, {3, 2, 1}}));
    const std::vector<int> list {1, 2, 2};
    EXPECT_EQ(Extensions::GetEqualsCount(list, 2), 2);
    // No match is reported as -1 and not 0, so a caller has to check before using the count in a
    // sum.
    EXPECT_EQ(Extensions::GetEqualsCount(list, 5), -1);
    std::vector<int> items {1};
    EXPECT_FALSE(Extensions::TryAdd(items, 1));
    EXPECT_TRUE(Extensions::TryRemove(items, 1));
    EXPECT_TRUE(Extensions::IsEmpty(items));

    // Both bounds belong to the range. A rectangle, in contrast, does not count as inside itself.
    EXPECT_TRUE(Extensions::InRange(5, Vector2Int {5, 6}));
    EXPECT_TRUE(Extensions::InRange(6.0F, Vector2Int {5, 6}));
    EXPECT_FALSE(Extensions::InRange(7, 5, 6));
    const Rect rect {0, 0, 10, 10};
    EXPECT_FALSE(Extensions::IsInside(rect, rect));
    EXPECT_TRUE(Extensions::IsInside(rect, Rect {1, 1, 5, 5}));
    // Layer numbers wrap at 32: 33 stands for bit 1, which is the bit set in this mask.
    EXPECT_TRUE(Extensions::IsLayerInsideMask(33, 0b10U));

    // Only the exact enumerator name matches; other case, a longer word, a number or a qualified
    // name gives the fallback.
    EXPECT_EQ(Extensions::ToEnum("ru", Locales::en), Locales::ru);
    EXPECT_EQ(Extensions::ToEnum("RU", Locales::en), Locales::en);
    EXPECT_EQ(Extensions::ToEnum("Russian", Locales::en), Locales::en);
    EXPECT_EQ(Extensions::ToEnum("1", Locales::en), Locales::en);
    EXPECT_EQ(Extensions::ToEnum("Locales::ru", Locales::en), Locales::en);
    // This first letter takes two bytes in UTF-8, so the helper has to change a character, not a
    // byte.
    EXPECT_EQ(Extensions::FirstLetterToUpper("ёлка"), "Ёлка");
    EXPECT_EQ(Extensions::FirstLetterToUpper(""), "");
    EXPECT_EQ(Extensions::ReplaceFirst("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(Extensions::ReplaceFirst("abc", "x", "+"), "abc");
    EXPECT_EQ(Extensions::GetNumberSymbol(-3), "-");
    EXPECT_EQ(Extensions::GetNumberSymbol(0.0F), "");
    EXPECT_EQ(Extensions::SetIfNotNull<std::string>("old", std::nullopt), "old");
}
