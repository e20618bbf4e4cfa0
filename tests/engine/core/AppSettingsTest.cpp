/*
 * Checks how settings are layered: Defaults gives the built-in values, Parse lays a JSON text over
 * a base, and Load reads the file that an environment variable names. A failure gives an empty
 * result and puts one line into the caller's error string.
 */
#include "engine/core/AppSettings.h"
#include "engine/core/Paths.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using tamzo::Engine::AppSettings;

TEST(AppSettings, TheBuiltInSettingsAreTheRepositorysFile)
{
    const auto settings = AppSettings::Defaults();
    EXPECT_EQ(settings.SaveKey.size(), 32u);
    EXPECT_EQ(settings.SaveIv.size(), 16u);
    EXPECT_EQ(settings.AdKey.size(), 48u);
    EXPECT_FALSE(settings.ProbeHost.empty());
    EXPECT_TRUE(settings.CloudDatabaseUrl.empty()) << "the cloud stays off until configured";
    // Whole texts are compared, so even a difference in white space between the file and the
    // built-in text fails.
    const auto text = tamzo::Tests::ReadFile(tamzo::Engine::Paths::SourceDir() / "config/app.json");
    EXPECT_EQ(AppSettings::BuiltInText(), text);
}

TEST(AppSettings, AFileOverridesOnlyWhatItHolds)
{
    std::string error;
    const auto base = AppSettings::Defaults();
    const auto settings = AppSettings::Parse(
        R"({"probeHost": "127.0.0.1", "probePort": 8080, "cloudDatabaseUrl": "http://127.0.0.1:9/db"})",
        "test.json", base, error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->ProbeHost, "127.0.0.1");
    EXPECT_EQ(settings->ProbePort, 8080);
    EXPECT_EQ(settings->CloudDatabaseUrl, "http://127.0.0.1:9/db");
    // The text holds no saveKey, so the value must come from the base.
    EXPECT_EQ(settings->SaveKey, base.SaveKey);
}

TEST(AppSettings, EachFaultIsOneLineNamingFileAndCause)
{
    const auto base = AppSettings::Defaults();
    // Errors are compared in full, so rewording a message means changing its row. Names are
    // case-sensitive: "savekey" is unknown although "saveKey" exists.
    const struct
    {
        const char* text;
        const char* error;
    } cases[] = {
        {"{\"saveKey\": ", "settings: my.json is not valid JSON"},
        {"[1, 2]", "settings: my.json must hold a JSON object"},
        {R"({"saveKey": "SHORT"})", "settings: my.json: \"saveKey\" must be 32 characters, not 5"},
        {R"({"saveIv": "0123456789ABCDEFG"})", "settings: my.json: \"saveIv\" must be 16 characters, not 17"},
        {R"({"saveIv": 12})", "settings: my.json: \"saveIv\" must be a text"},
        {R"({"probePort": 70000})", "settings: my.json: \"probePort\" must be a port number from 1 to 65535"},
        {R"({"savekey": "x"})", "settings: my.json: unknown setting \"savekey\""},
    };
    for (const auto& c : cases) {
        // A new string for each row keeps an earlier message from passing as this row's.
        std::string error;
        EXPECT_FALSE(AppSettings::Parse(c.text, "my.json", base, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(AppSettings, LoadReadsTheFileNamedByTheEnvironment)
{
    tamzo::Tests::TempFolder folder;
    const auto path = folder.Write("app.json", R"({"webClientId": "client"})");
    setenv("DOORSTEP_CONFIG", path.c_str(), 1);
    std::string error;
    const auto settings = AppSettings::Load(error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->WebClientId, "client");

    // A named file that cannot be read is an error; Load does not fall back to the defaults.
    setenv("DOORSTEP_CONFIG", (folder / "missing.json").c_str(), 1);
    EXPECT_FALSE(AppSettings::Load(error));
    EXPECT_EQ(
        error, "settings: cannot read " + (folder / "missing.json").string() + " (named by DOORSTEP_CONFIG)");
    // The environment belongs to the whole process, so the name would otherwise reach later tests.
    unsetenv("DOORSTEP_CONFIG");
}
