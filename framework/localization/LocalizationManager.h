#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/StringFormat.h"
#include "framework/addons/ActionOnInitialized.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamzo::Localization {

/// The game's door to its texts: whether they are ready, the selected language, and lookups by table and
/// key, whole or split into their "|"-separated parts.
///
/// A localized text is referred to as "Table/key". Arguments fill its placeholders: `{0}` by position,
/// `{Name}` by name (see `Engine::StringFormat`).
class LocalizationManager
{
    Q_GADGET

public:
    enum class Locales
    {
        en = 0,
        ru = 1
    };
    Q_ENUM(Locales)

    using Arguments = std::optional<Engine::FormatArguments>;

    LocalizationManager() = default;

    Addons::ActionOnInitialized Initiazlization;

    /// Loads the tables (once) and reports on the latch under "Localization". Never throws.
    void Initialize();

    static std::string GetString(
        std::string_view table, std::string_view key, const Arguments& arguments = {});
    /// The text of a "Table/key" reference; a reference without a '/' is logged once and shown as it is.
    static std::string GetString(std::string_view reference, const Arguments& arguments = {});
    /// The text as written, its placeholders left alone.
    static std::string GetPlainString(std::string_view reference);
    /// The text split at every "|" (formatted when arguments are given, as written otherwise); empty
    /// parts stay.
    static std::vector<std::string> GetStringsBySpliting(
        std::string_view reference, const Arguments& arguments = {});
    /// One part of the plain split, drawn uniformly from the game's random source.
    static std::string GetRandomStringBySpliting(std::string_view reference);
    static std::vector<std::string> Split(std::string_view text);

    /// Runs `callback` after every change of language until the subscription ends.
    [[nodiscard]] static Engine::Subscription SubscribeOnLocaleChanged(std::function<void(Locales)> callback);
    static void UnsubscribeOnLocaleChanged(Engine::Subscription& subscription);

    [[nodiscard]] Locales GetLocale() const;
    /// Selects `locale`; answers false when it is already selected or the game lacks it.
    /// Throws std::logic_error "Localization Manager not initialized" before the latch is up.
    bool ChangeLocal(Locales locale);

    static std::string CodeOf(Locales locale);
};

} // namespace tamzo::Localization
