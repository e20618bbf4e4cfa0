/*
 * Gives the game its texts by passing lookups on to the engine's current localization system. A
 * "Table/key" reference is first taken apart by Parse, and one that cannot be split comes back
 * unchanged as the visible text. The splitting lookups fetch a whole text and then cut it at its
 * bars. Only Initialize and ChangeLocal use the Initiazlization latch; the static lookups do not
 * check it.
 */
#include "framework/localization/LocalizationManager.h"

#include "engine/core/LocalizationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/addons/Extensions.h"

#include <QMetaEnum>

#include <exception>
#include <stdexcept>

namespace tamzo::Localization {

void LocalizationManager::Initialize()
{
    if (Initiazlization.IsInitialized())
        return;
    try {
        const bool succeeded = Engine::LocalizationSystem::Current().Initialize();
        Initiazlization.SetResult(succeeded, "Localization");
    } catch (const std::exception& error) {
        // An exception is reported on the latch just as a false result is, so whoever waits there
        // gets an answer either way.
        Initiazlization.SetResult(false, "Localization");
        Engine::Log::Error(std::string("Localization Error: ") + error.what());
    }
}

std::string LocalizationManager::GetString(
    std::string_view table, std::string_view key, const Arguments& arguments)
{
    // Kept static so that both branches below are lvalues and given arguments are passed on
    // without a copy.
    static const Engine::FormatArguments none;
    return Engine::LocalizationSystem::Current().GetString(table, key, arguments ? *arguments : none);
}

namespace {
std::optional<std::pair<std::string, std::string>> Parse(std::string_view reference)
{
    auto parts = Engine::LocalizationSystem::SplitReference(reference);
    if (!parts) {
        // Shared by all calls, so a text that is looked up again and again logs its bad reference
        // once.
        static std::vector<std::string> reported;
        if (std::find(reported.begin(), reported.end(), reference) == reported.end()) {
            reported.emplace_back(reference);
            Engine::Log::Error("localization: \"" + std::string(reference) + "\" is no Table/key reference");
        }
    }
    return parts;
}
} // namespace

std::string LocalizationManager::GetString(std::string_view reference, const Arguments& arguments)
{
    const auto parts = Parse(reference);
    return parts ? GetString(parts->first, parts->second, arguments) : std::string(reference);
}

std::string LocalizationManager::GetPlainString(std::string_view reference)
{
    const auto parts = Parse(reference);
    return parts ? Engine::LocalizationSystem::Current().GetPlainString(parts->first, parts->second)
                 : std::string(reference);
}

std::vector<std::string> LocalizationManager::Split(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto bar = text.find('|', start);
        if (bar == std::string_view::npos) {
            // The rest after the last bar is added even when empty: "a||b" gives "a", "" and "b",
            // and an empty text gives one empty part.
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}

std::vector<std::string> LocalizationManager::GetStringsBySpliting(
    std::string_view reference, const Arguments& arguments)
{
    return Split(arguments ? GetString(reference, arguments) : GetPlainString(reference));
}

std::string LocalizationManager::GetRandomStringBySpliting(std::string_view reference)
{
    const auto parts = Split(GetPlainString(reference));
    // Split returns at least one part, so the range is never empty, even for an empty text.
    const int index = Engine::Random::Shared().Range(0, static_cast<int>(parts.size()));
    return parts[static_cast<std::size_t>(index)];
}

Engine::Subscription LocalizationManager::SubscribeOnLocaleChanged(std::function<void(Locales)> callback)
{
    return Engine::LocalizationSystem::Current().SelectedLocaleChanged.Connect(
        [callback = std::move(callback)](const std::string& code) {
            // An empty callback is accepted and ignored.
            if (callback)
                callback(Addons::Extensions::ToEnum(code, Locales::en));
        });
}

void LocalizationManager::UnsubscribeOnLocaleChanged(Engine::Subscription& subscription)
{
    subscription.Dispose();
}

LocalizationManager::Locales LocalizationManager::GetLocale() const
{
    return Addons::Extensions::ToEnum(Engine::LocalizationSystem::Current().SelectedLocale(), Locales::en);
}

bool LocalizationManager::ChangeLocal(Locales locale)
{
    if (!Initiazlization.IsInitialized())
        throw std::logic_error("Localization Manager not initialized");
    return Engine::LocalizationSystem::Current().SelectLocale(CodeOf(locale));
}

std::string LocalizationManager::CodeOf(Locales locale)
{
    // The enumerator names double as the locale codes, so Locales::ru gives "ru" and renaming one
    // changes the code that is selected. A value outside the enum has no key and gives an empty
    // string.
    const char* key = QMetaEnum::fromType<Locales>().valueToKey(static_cast<int>(locale));
    return key != nullptr ? std::string(key) : std::string();
}

} // namespace tamzo::Localization
