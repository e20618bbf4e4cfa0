/*
 * Checks the manager's own rules: no change of language before initialization, an event only for a
 * real change, texts split at bars, and a failed result when no tables load. The fixture provides
 * tables in two languages and the current preferences and localization system. Every test creates
 * its own manager, so it can act before Initialize and watch the result arrive.
 */
#include "framework/localization/LocalizationManager.h"
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using namespace tamzo;
using Localization::LocalizationManager;

namespace {
struct Manager : ::testing::Test
{
    Manager()
    {
        // One text ends in a bar, one has none, and one repeats its placeholder on both sides, to
        // cover an empty last part, a single part and formatting in every part.
        folder.Write("en/Talk.json",
            R"({"lines": "Hello|How are you?|", "one": "Alone", "ask": "Pay {Price}?|{Price} it is"})");
        folder.Write("ru/Talk.json",
            R"({"lines": "Привет|Как дела?|", "one": "Один", "ask": "Заплатить {Price}?|Пусть {Price}"})");
        Engine::Log::SetQuiet(true);
    }
    ~Manager() override { Engine::Log::SetQuiet(false); }

    tamzo::Tests::TempFolder folder;
    std::unique_ptr<Engine::Preferences> preferences = Engine::Preferences::InMemory();
    Engine::Preferences::Scope preferencesScope {*preferences};
    Engine::LocalizationSystem system {folder.Path()};
    Engine::LocalizationSystem::Scope systemScope {system};
};
} // namespace

TEST_F(Manager, ChangesTheLanguageOnlyWhenReadyAndTellsSubscribers)
{
    LocalizationManager manager;
    EXPECT_THROW(manager.ChangeLocal(LocalizationManager::Locales::ru), std::logic_error);
    bool ready = false;
    // Added before Initialize, so the action is waiting when the result comes.
    manager.Initiazlization.AddAction([&](bool result) { ready = result; });
    manager.Initialize();
    ASSERT_TRUE(ready);
    // Done before subscribing, so the starting language is known and this change is not heard.
    manager.ChangeLocal(LocalizationManager::Locales::en);

    std::vector<LocalizationManager::Locales> heard;
    auto subscription
        = LocalizationManager::SubscribeOnLocaleChanged([&](auto locale) { heard.push_back(locale); });
    EXPECT_TRUE(manager.ChangeLocal(LocalizationManager::Locales::ru));
    EXPECT_FALSE(manager.ChangeLocal(LocalizationManager::Locales::ru)) << "already selected: no event";
    EXPECT_EQ(manager.GetLocale(), LocalizationManager::Locales::ru);
    EXPECT_EQ(LocalizationManager::GetString("Talk/one"), "Один");
    LocalizationManager::UnsubscribeOnLocaleChanged(subscription);
    // A real change, but made after unsubscribing, so the list still holds only the Russian one.
    manager.ChangeLocal(LocalizationManager::Locales::en);
    EXPECT_EQ(heard, std::vector<LocalizationManager::Locales> {LocalizationManager::Locales::ru});
}

TEST_F(Manager, SplitsTextsAtEveryBarKeepingEmptyParts)
{
    LocalizationManager manager;
    manager.Initialize();
    manager.ChangeLocal(LocalizationManager::Locales::en);
    // The bar at the end yields a third, empty part instead of being dropped.
    EXPECT_EQ(LocalizationManager::GetStringsBySpliting("Talk/lines"),
        (std::vector<std::string> {"Hello", "How are you?", ""}));
    EXPECT_EQ(LocalizationManager::GetStringsBySpliting(
                  "Talk/ask", Engine::FormatArguments {Engine::NamedValues {{"Price", "15,00K"}}}),
        (std::vector<std::string> {"Pay 15,00K?", "15,00K it is"}));
    EXPECT_EQ(LocalizationManager::GetStringsBySpliting("Talk/ask"),
        (std::vector<std::string> {"Pay {Price}?", "{Price} it is"}))
        << "without arguments the text is taken as written";
    EXPECT_EQ(LocalizationManager::Split("a||b"), (std::vector<std::string> {"a", "", "b"}));
    std::set<std::string> drawn;
    // If the three parts are equally likely, 200 draws miss a given one with a chance of about
    // (2/3)^200, so the test is stable without a seed.
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(LocalizationManager::GetRandomStringBySpliting("Talk/one"), "Alone");
        drawn.insert(LocalizationManager::GetRandomStringBySpliting("Talk/lines"));
    }
    EXPECT_EQ(drawn, (std::set<std::string> {"Hello", "How are you?", ""}));
}

TEST_F(Manager, FailsItsLatchWhenNoTablesLoad)
{
    Engine::LocalizationSystem empty(folder / "none");
    // Takes the place of the fixture's system until the test ends; the folder it reads was never
    // created.
    Engine::LocalizationSystem::Scope scope(empty);
    LocalizationManager manager;
    // An optional tells an action that never ran from one that got false: an empty optional is not
    // equal to false.
    std::optional<bool> result;
    manager.Initiazlization.AddAction([&](bool r) { result = r; });
    manager.Initialize();
    EXPECT_EQ(result, false);
    // The locale can still be asked for after a failure, and the answer is English.
    EXPECT_EQ(manager.GetLocale(), LocalizationManager::Locales::en);
}
