#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace tamzo::Engine {

/// The application's settings: the record cipher's key and IV, the advertisement key, the account's web
/// client id, the cloud addresses and the connection probe's host.
///
/// The repository's `config/app.json` is built in as the defaults; the file that `DOORSTEP_CONFIG` names
/// overrides the members it holds. Empty cloud addresses leave the cloud off.
class AppSettings
{
public:
    static constexpr std::size_t KEY_LENGTH = 32;
    static constexpr std::size_t IV_LENGTH = 16;

    std::string SaveKey;
    std::string SaveIv;
    std::string AdKey;
    std::string WebClientId;
    std::string CloudApiKey;
    std::string CloudTokenUrl;
    std::string CloudSignInUrl;
    std::string CloudDatabaseUrl;
    std::string ProbeHost;
    int ProbePort = 443;

    /// The built-in settings.
    static AppSettings Defaults();
    /// The built-in settings with `DOORSTEP_CONFIG` over them. On a fault answers nothing and puts one
    /// line naming the file and the cause in `error` (unreadable, not JSON, a wrong type, a key or IV of
    /// the wrong length, an unknown member).
    static std::optional<AppSettings> Load(std::string& error);
    /// `text` (from `origin`, for messages) over `base`.
    static std::optional<AppSettings> Parse(
        std::string_view text, const std::string& origin, const AppSettings& base, std::string& error);

    /// The settings of this process: the defaults until `Install` replaces them.
    static const AppSettings& Current();
    static void Install(AppSettings settings);

    /// The text of the built-in `config/app.json`.
    static std::string_view BuiltInText();
};

} // namespace tamzo::Engine
