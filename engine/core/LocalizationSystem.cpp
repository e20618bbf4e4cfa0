/*
 * Finds the languages as subfolders of the strings folder, picks one, and answers text lookups
 * from tables that are loaded on demand and then kept. Initialize must succeed first, because
 * selecting a language and loading a table both check the list of codes it fills. GetString and
 * GetPlainString share Lookup, which tries the selected language and then the fallback. A failed
 * lookup yields the reference itself, so callers have something to show, and each distinct problem
 * is logged once.
 */
#include "engine/core/LocalizationSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"

#include <algorithm>
#include <cstdlib>

namespace tamzo::Engine {

namespace {
LocalizationSystem* currentSystem = nullptr;
}

LocalizationSystem::LocalizationSystem(std::filesystem::path stringsRoot)
    : _root(std::move(stringsRoot))
{ }

LocalizationSystem& LocalizationSystem::Current()
{
    // Creates the process system on demand but does not initialize it; that remains the caller's
    // step.
    if (currentSystem == nullptr) {
        static LocalizationSystem processSystem;
        currentSystem = &processSystem;
    }
    return *currentSystem;
}

LocalizationSystem::Scope::Scope(LocalizationSystem& system)
    : _previous(currentSystem)
{
    currentSystem = &system;
}

LocalizationSystem::Scope::~Scope()
{
    currentSystem = _previous;
}

bool LocalizationSystem::Initialize()
{
    // Only success is remembered, so a failed call can be repeated later.
    if (_initialized)
        return true;
    if (_root.empty())
        _root = Paths::ContentRoot() / "strings";
    std::error_code error;
    std::vector<std::string> codes;
    // Given an error code, opening a missing folder sets the code and yields no entries instead of
    // throwing, which leads to the failure branch below.
    for (const auto& entry : std::filesystem::directory_iterator(_root, error)) {
        if (entry.is_directory(error))
            codes.push_back(entry.path().filename().string());
    }
    if (error || codes.empty()) {
        Log::Error("localization: no string tables in " + _root.string()
            + (error ? ": " + error.message() : std::string()));
        return false;
    }
    // When exactly one of the two is the fallback, it goes first; otherwise the order is
    // alphabetical. Folders ru, en, de become en, de, ru.
    std::sort(codes.begin(), codes.end(), [](const std::string& a, const std::string& b) {
        if ((a == FALLBACK_LOCALE) != (b == FALLBACK_LOCALE))
            return a == FALLBACK_LOCALE;
        return a < b;
    });
    // The codes must be in place first, since both PickInitialLocale and Table search them.
    _codes = std::move(codes);
    _selected = PickInitialLocale();
    _initialized = true;
    // The other languages load when first asked for.
    static_cast<void>(Table(_selected));
    static_cast<void>(Table(FALLBACK_LOCALE));
    return true;
}

std::string LocalizationSystem::PickInitialLocale() const
{
    const auto has = [this](std::string_view code) {
        return std::find(_codes.begin(), _codes.end(), code) != _codes.end();
    };
    // A remembered language counts only while its folder still exists.
    if (const auto stored = Preferences::Current().Get(PREFERENCE_KEY); stored && has(*stored))
        return *stored;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0')
            continue;
        const std::string_view text(value);
        // Cuts the value down to its language part: "ru_RU.UTF-8" gives "ru". Without a separator
        // the search returns npos, and the minimum then keeps the whole text.
        const auto code = text.substr(0, std::min(text.find_first_of("_.@"), text.size()));
        if (has(code))
            return std::string(code);
        // The first variable that is set decides, even if the game lacks its language. With
        // LC_ALL=de_DE and LANG=ru_RU but no "de" folder, LANG is not consulted.
        break;
    }
    // Taking the front is valid because Initialize has already refused an empty list.
    return has(FALLBACK_LOCALE) ? std::string(FALLBACK_LOCALE) : _codes.front();
}

bool LocalizationSystem::SelectLocale(std::string_view code)
{
    if (code == _selected || std::find(_codes.begin(), _codes.end(), code) == _codes.end())
        return false;
    // Changed before the event is raised, so subscribers who look up texts already get the new
    // language.
    _selected = std::string(code);
    Preferences::Current().SetString(PREFERENCE_KEY, _selected);
    SelectedLocaleChanged.OnNext(_selected);
    return true;
}

// Fills the mutable cache although it is const. Returned pointers stay valid for the life of the
// system, because map nodes do not move and no table is ever removed.
const StringTable* LocalizationSystem::Table(std::string_view code) const
{
    if (const auto it = _tables.find(code); it != _tables.end())
        return &it->second;
    if (std::find(_codes.begin(), _codes.end(), code) == _codes.end())
        return nullptr;
    std::vector<std::string> errors;
    // The table is kept even when loading reported errors, so a bad file is logged once and not
    // read again.
    const auto loaded = _tables.emplace(std::string(code), StringTable::Load(_root / code, errors)).first;
    for (const auto& line : errors)
        Log::Error("localization: " + line);
    return &loaded->second;
}

const std::string* LocalizationSystem::Find(std::string_view table, std::string_view key) const
{
    const auto* strings = Table(_selected);
    return strings != nullptr ? strings->Find(table, key) : nullptr;
}

void LocalizationSystem::ReportOnce(const std::string& line)
{
    // The insert succeeds only for a line not seen before, which keeps a text drawn every frame
    // from flooding the log.
    if (_reported.insert(line).second)
        Log::Error(line);
}

const std::string* LocalizationSystem::Lookup(
    std::string_view table, std::string_view key, const std::string& reference)
{
    const std::string* pattern = Find(table, key);
    if (pattern != nullptr)
        return pattern;
    // Null when the game has no English folder; the text then counts as missing altogether.
    const auto* english = Table(FALLBACK_LOCALE);
    pattern = english != nullptr ? english->Find(table, key) : nullptr;
    if (pattern != nullptr)
        ReportOnce("localization: missing string " + reference + " in " + _selected + ", English shown");
    else
        ReportOnce("localization: missing string " + reference);
    return pattern;
}

std::string LocalizationSystem::GetPlainString(std::string_view table, std::string_view key)
{
    std::string reference = std::string(table) + "/" + std::string(key);
    const std::string* pattern = Lookup(table, key, reference);
    return pattern != nullptr ? *pattern : reference;
}

std::string LocalizationSystem::GetString(
    std::string_view table, std::string_view key, const FormatArguments& arguments)
{
    std::string reference = std::string(table) + "/" + std::string(key);
    const std::string* pattern = Lookup(table, key, reference);
    if (pattern == nullptr)
        return reference;
    // Placeholders without a value are reported but do not stop the text from being returned.
    auto result = StringFormat::Format(*pattern, arguments);
    for (const auto& name : result.Missing)
        ReportOnce(std::string("localization: string ")
                       .append(reference)
                       .append(" was given no value for {")
                       .append(name)
                       .append("}"));
    // A member of a local is not moved implicitly on return, so the explicit move saves a copy.
    return std::move(result.Text);
}

std::optional<std::pair<std::string, std::string>> LocalizationSystem::SplitReference(
    std::string_view reference)
{
    // Splits at the first slash, so "menu/a/b" gives "menu" and "a/b". An empty half, as in "/key"
    // or "menu/", gives nothing.
    const auto slash = reference.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == reference.size())
        return std::nullopt;
    return std::make_pair(std::string(reference.substr(0, slash)), std::string(reference.substr(slash + 1)));
}

} // namespace tamzo::Engine
