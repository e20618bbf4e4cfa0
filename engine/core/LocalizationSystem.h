#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/StringFormat.h"
#include "engine/core/StringTable.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tamzo::Engine {

/// The game's languages and their texts, with the selected language.
///
/// Each subfolder of the strings folder (`content/strings/en`, `content/strings/ru`) is a language named
/// by its code. The selected language is remembered in the preferences under "Locale"; without it the
/// language of the environment is taken when the game has it, else English.
class LocalizationSystem
{
public:
    static constexpr const char* PREFERENCE_KEY = "Locale";
    static constexpr const char* FALLBACK_LOCALE = "en";

    /// `stringsRoot` empty: the content's `strings` folder.
    explicit LocalizationSystem(std::filesystem::path stringsRoot = {});
    LocalizationSystem(const LocalizationSystem&) = delete;
    LocalizationSystem& operator=(const LocalizationSystem&) = delete;

    /// The system of this process; tests install their own with `Scope`.
    static LocalizationSystem& Current();
    class Scope
    {
    public:
        explicit Scope(LocalizationSystem& system);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LocalizationSystem* _previous;
    };

    /// Loads every language once and selects the remembered one. Answers whether any language could be
    /// loaded; each unreadable file is logged with its name.
    bool Initialize();
    [[nodiscard]] bool IsInitialized() const { return _initialized; }

    /// Language codes, English first.
    [[nodiscard]] const std::vector<std::string>& AvailableLocales() const { return _codes; }
    [[nodiscard]] const std::string& SelectedLocale() const { return _selected; }
    /// Selects a language that the game has and remembers it. Answers false, changing nothing, for an
    /// unknown code or the language already selected.
    bool SelectLocale(std::string_view code);
    /// Raised with the new code after every change of the selected language.
    Subject<std::string> SelectedLocaleChanged;

    /// The text of `table`/`key` in the selected language, with its placeholders filled. A text missing from
    /// the language is taken from English; one missing from both reads "table/key". Either is logged once.
    std::string GetString(
        std::string_view table, std::string_view key, const FormatArguments& arguments = {});
    /// The text as written, placeholders and all, with the same fallback and reports as `GetString`.
    std::string GetPlainString(std::string_view table, std::string_view key);
    /// The text without placeholders filled and without falling back; nothing when the language lacks it.
    [[nodiscard]] const std::string* Find(std::string_view table, std::string_view key) const;
    /// The strings of a language, read from its folder the first time they are asked for.
    [[nodiscard]] const StringTable* Table(std::string_view code) const;

    /// Splits a reference "Table/key" into its two halves; nothing when it has no '/'.
    static std::optional<std::pair<std::string, std::string>> SplitReference(std::string_view reference);

private:
    std::string PickInitialLocale() const;
    const std::string* Lookup(std::string_view table, std::string_view key, const std::string& reference);
    void ReportOnce(const std::string& line);

    std::filesystem::path _root;
    bool _initialized = false;
    std::vector<std::string> _codes;
    mutable std::map<std::string, StringTable, std::less<>> _tables;
    std::string _selected = FALLBACK_LOCALE;
    std::set<std::string, std::less<>> _reported;
};

} // namespace tamzo::Engine
