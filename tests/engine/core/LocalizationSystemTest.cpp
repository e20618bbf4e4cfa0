/*
 * Runs LocalizationSystem on a small folder of English and Russian tables, with preferences kept
 * in memory and a log sink that gathers error lines. The tables differ: one string exists in
 * English alone, and one Russian table has a faulty entry. Tests select a language, ask for
 * strings, and compare the text and the reported errors. Placeholder filling is also checked by
 * itself, without the fixture.
 */
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace tamzo::Engine;

namespace {
struct Strings : ::testing::Test
{
    Strings()
    {
        folder.Write("en/UI.json", R"({"play": "Play", "reward": "Get {Reward} coins", "pair": "{0} of {1}",
            "lines": "One|Two|", "only_en": "English only"})");
        folder.Write(
            "ru/UI.json", R"({"play": "Играть", "reward": "Получить {Reward} монет", "pair": "{0} из {1}",
            "lines": "Раз|Два|"})");
        folder.Write("ru/Broken.json", R"({"bad": 5, "good": "Хорошо"})");
        Log::SetQuiet(true);
    }
    ~Strings() override { Log::SetQuiet(false); }

    std::vector<std::string> Errors() const { return errors; }

    tamzo::Tests::TempFolder folder;
    std::unique_ptr<Preferences> preferences = Preferences::InMemory();
    // LocalizationSystem is given just a folder, so it finds its preferences through this scope
    // and remembers the language in the in-memory store.
    Preferences::Scope preferencesScope {*preferences};
    std::vector<std::string> errors;
    // Declared after the vector it writes to, so it is destroyed first. Quiet logging does not
    // keep lines from it.
    Subscription sink = Log::AddSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
};
} // namespace

TEST(StringFormat, FillsNamedAndPositionalPlaceholders)
{
    NamedValues named;
    named["Level"] = "3";
    const ValueResolver fromComponent = [](std::string_view name) -> std::optional<std::string> {
        if (name == "Price")
            return "1 234";
        return std::nullopt;
    };
    // {0} is filled by position, {Level} from the named values and {Price} by the resolver.
    // Nothing knows {Days}, so it stays in the text and is listed as missing. Doubled braces
    // become single ones, and the unclosed brace is copied without being reported.
    const auto result
        = StringFormat::Format("{0}: level {Level} for {Price}, {{literal}}, {Days} days, {unclosed",
            {std::string("Gym"), named, fromComponent});
    EXPECT_EQ(result.Text, "Gym: level 3 for 1 234, {literal}, {Days} days, {unclosed");
    EXPECT_EQ(result.Missing, std::vector<std::string> {"Days"});
    // A repeated name is listed once, in order of first appearance, and the escaped {{b}} does not
    // count.
    EXPECT_EQ(StringFormat::Placeholders("{a} {0} {a} {{b}}"), (std::vector<std::string> {"a", "0"}));
}

TEST_F(Strings, SwitchesLanguageLiveAndRemembersIt)
{
    LocalizationSystem system(folder.Path());
    ASSERT_TRUE(system.Initialize());
    EXPECT_EQ(system.AvailableLocales(), (std::vector<std::string> {"en", "ru"}));
    // SelectLocale answers false for the language already in use, so the second half covers a
    // start in English.
    ASSERT_TRUE(system.SelectLocale("en") || system.SelectedLocale() == "en");

    std::vector<std::string> heard;
    // The listener asks for a string during the notification, so the new language must be in place
    // before the signal goes out.
    auto subscription = system.SelectedLocaleChanged.Connect(
        [&](const std::string& code) { heard.push_back(code + ": " + system.GetString("UI", "play")); });
    EXPECT_EQ(system.GetString("UI", "reward", {NamedValues {{"Reward", "50"}}}), "Get 50 coins");
    EXPECT_TRUE(system.SelectLocale("ru"));
    EXPECT_FALSE(system.SelectLocale("ru")) << "already selected";
    EXPECT_FALSE(system.SelectLocale("de")) << "not offered";
    EXPECT_EQ(heard, std::vector<std::string> {"ru: Играть"});
    EXPECT_EQ(system.GetString("UI", "pair", {std::string("2"), std::string("5")}), "2 из 5");
    EXPECT_EQ(preferences->GetString(LocalizationSystem::PREFERENCE_KEY), "ru");

    // A second system over the same preferences stands for a restart and must pick up the stored
    // language.
    LocalizationSystem restarted(folder.Path());
    ASSERT_TRUE(restarted.Initialize());
    EXPECT_EQ(restarted.SelectedLocale(), "ru");
}

TEST_F(Strings, AMissingStringIsReportedOnceAndFallsBack)
{
    LocalizationSystem system(folder.Path());
    ASSERT_TRUE(system.Initialize());
    // A language's tables are read when it is first used: the broken table's faulty entry is named then,
    // and its good entry still loads.
    EXPECT_TRUE(Errors().empty());
    system.SelectLocale("ru");
    EXPECT_EQ(system.GetString("Broken", "good"), "Хорошо");
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("Broken.json: the value of \"bad\" is not a text"), std::string::npos)
        << Errors()[0];
    // Drops the load error so that the list below holds just the reports from the loop.
    errors.clear();

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(system.GetString("UI", "only_en"), "English only");
        EXPECT_EQ(system.GetString("UI", "nowhere"), "UI/nowhere");
        EXPECT_EQ(system.GetString("UI", "reward"), "Получить {Reward} монет");
    }
    // Nine requests give three lines, one for each problem, because repeats are not reported
    // again.
    EXPECT_EQ(Errors(),
        (std::vector<std::string> {"localization: missing string UI/only_en in ru, English shown",
            "localization: missing string UI/nowhere",
            "localization: string UI/reward was given no value for {Reward}"}));
}

TEST_F(Strings, AFolderWithoutLanguagesFailsWithOneLine)
{
    LocalizationSystem system(folder / "nothing");
    EXPECT_FALSE(system.Initialize());
    ASSERT_EQ(Errors().size(), 1u);
    // A result of 0 from rfind with start 0 means the line begins with this text; what follows is
    // left open.
    EXPECT_EQ(Errors()[0].rfind("localization: no string tables in " + (folder / "nothing").string(), 0), 0u);
}
