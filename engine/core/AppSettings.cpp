/*
 * Reads the application's settings from JSON and keeps one set for the process. Load starts from
 * the built-in text and lays the file named by the environment over it; both texts go through
 * Parse, which checks them by the same rules. Load only returns its result: Current goes on
 * answering the defaults until the caller hands that result to Install.
 */
#include "engine/core/AppSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "doorstep_app_config.h"

namespace tamzo::Engine {

namespace {
// Built on first use, so the first call to Current or Install parses the built-in text, and throws
// if that text is faulty.
AppSettings& Installed()
{
    static AppSettings settings = AppSettings::Defaults();
    return settings;
}

struct Field
{
    const char* name;
    std::string AppSettings::*text;
};
// The text members that Parse accepts, each name beside the member it fills. A new text setting
// needs a row here, or Parse refuses it as unknown; the port is a number and is handled apart.
constexpr Field TEXT_FIELDS[] = {
    {"saveKey", &AppSettings::SaveKey},
    {"saveIv", &AppSettings::SaveIv},
    {"adKey", &AppSettings::AdKey},
    {"webClientId", &AppSettings::WebClientId},
    {"cloudApiKey", &AppSettings::CloudApiKey},
    {"cloudTokenUrl", &AppSettings::CloudTokenUrl},
    {"cloudSignInUrl", &AppSettings::CloudSignInUrl},
    {"cloudDatabaseUrl", &AppSettings::CloudDatabaseUrl},
    {"probeHost", &AppSettings::ProbeHost},
};
} // namespace

std::string_view AppSettings::BuiltInText()
{
    return DOORSTEP_APP_CONFIG;
}

AppSettings AppSettings::Defaults()
{
    std::string error;
    // The base here has an empty key and IV, so the built-in text must supply both at full length
    // to pass Parse.
    auto settings = Parse(BuiltInText(), "the built-in config/app.json", AppSettings {}, error);
    if (!settings)
        throw std::logic_error(error); // the build's own file: a fault of the build, caught by the tests
    return *settings;
}

std::optional<AppSettings> AppSettings::Parse(
    std::string_view text, const std::string& origin, const AppSettings& base, std::string& error)
{
    const auto json = ParseJson(text);
    if (json.is_discarded()) {
        error = "settings: " + origin + " is not valid JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "settings: " + origin + " must hold a JSON object";
        return std::nullopt;
    }
    // Works on a copy, so a fault halfway through leaves `base` untouched. Members the text does
    // not name keep their base values, and an empty object changes nothing.
    AppSettings settings = base;
    for (const auto& [name, value] : json.items()) {
        bool known = false;
        for (const auto& field : TEXT_FIELDS) {
            if (name != field.name)
                continue;
            known = true;
            if (!value.is_string()) {
                error = std::string("settings: ")
                            .append(origin)
                            .append(": \"")
                            .append(name)
                            .append("\" must be a text");
                return std::nullopt;
            }
            settings.*field.text = value.get<std::string>();
        }
        if (name == "probePort") {
            known = true;
            // A port written as text, such as "443", or with a fraction is refused, as are 0 and
            // 65536.
            if (!value.is_number_integer() || value.get<std::int64_t>() < 1
                || value.get<std::int64_t>() > 65535) {
                error = "settings: " + origin + ": \"probePort\" must be a port number from 1 to 65535";
                return std::nullopt;
            }
            settings.ProbePort = static_cast<int>(value.get<std::int64_t>());
        }
        if (!known) {
            error = std::string("settings: ")
                        .append(origin)
                        .append(": unknown setting \"")
                        .append(name)
                        .append("\"");
            return std::nullopt;
        }
    }
    // Checked after the merge, so a file that leaves the key out is judged by the base's key. The
    // size counts bytes: a letter that takes two bytes in UTF-8 counts as two.
    if (settings.SaveKey.size() != KEY_LENGTH) {
        error = "settings: " + origin + ": \"saveKey\" must be " + std::to_string(KEY_LENGTH)
            + " characters, not " + std::to_string(settings.SaveKey.size());
        return std::nullopt;
    }
    if (settings.SaveIv.size() != IV_LENGTH) {
        error = "settings: " + origin + ": \"saveIv\" must be " + std::to_string(IV_LENGTH)
            + " characters, not " + std::to_string(settings.SaveIv.size());
        return std::nullopt;
    }
    return settings;
}

std::optional<AppSettings> AppSettings::Load(std::string& error)
{
    auto settings = Defaults();
    const char* path = std::getenv("DOORSTEP_CONFIG");
    // An empty variable counts as unset, and the defaults stand.
    if (path == nullptr || *path == '\0')
        return settings;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = std::string("settings: cannot read ") + path + " (named by DOORSTEP_CONFIG)";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path, settings, error);
}

const AppSettings& AppSettings::Current()
{
    return Installed();
}

void AppSettings::Install(AppSettings settings)
{
    // Assigns into the same object, so references already taken from Current stay valid and read
    // the new values.
    Installed() = std::move(settings);
}

} // namespace tamzo::Engine
