/*
 * Checks the encryption of save records from three sides: round trips, exchange with the openssl
 * command-line tool, and refusal of damaged input. The key and vector are shared static state, so
 * the fixture configures them before each test and a test may replace them. The exchange runs both
 * ways: the tool decrypts a record made here, and a record made by the tool is loaded through
 * SaveManager as a game.
 */
#include "framework/save/EncryptionManager.h"
#include "engine/core/AppSettings.h"
#include "engine/core/Preferences.h"
#include "framework/save/SaveManager.h"
#include "framework/services/ServicesManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRecords.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <stdexcept>

using tamzo::Save::EncryptionManager;
using tamzo::Save::SaveManager;

namespace {

// 32 characters give the 256 bits of the key, and the 16 below give one AES block for the vector.
constexpr const char* KEY = "K7Q2M9X4B1N8V5C3Z6L0P2R7T9W4Y1U8";
constexpr const char* IV = "H3J8D5F1G7S2A9Q4";

// The tool takes its key and vector as hexadecimal digits, two per byte: 'K' is 0x4B and becomes
// "4b".
std::string Hex(std::string_view text)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    // Unsigned, because a negative char would shift to a negative index into the digits.
    for (const unsigned char c : text) {
        hex += DIGITS[c >> 4];
        hex += DIGITS[c & 15];
    }
    return hex;
}

/// Runs the `openssl` tool over `input` and answers what it printed.
std::string OpenSsl(const std::string& arguments, const std::string& input)
{
    tamzo::Tests::TempFolder folder;
    const auto in = folder.Write("in", input);
    const auto out = folder / "out";
    // The cipher, key and vector must match those given to Configure, or neither side can read the
    // other.
    const std::string command = "openssl enc -aes-256-cbc -K " + Hex(KEY) + " -iv " + Hex(IV) + " "
        + arguments + " -in '" + in.string() + "' -out '" + out.string() + "'";
    // A missing tool also ends here, so the test fails loudly instead of being skipped.
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("openssl failed: " + command);
    return tamzo::Tests::ReadFile(out);
}

class EncryptionManagerTest : public ::testing::Test
{
protected:
    // Needed before every test, since one of them leaves a different key behind.
    void SetUp() override { ASSERT_TRUE(EncryptionManager::Configure(KEY, IV)); }
};

} // namespace

TEST_F(EncryptionManagerTest, RoundTripsAnyTextAndIsTheSameEveryTime)
{
    // The texts cover no bytes, less than a block, exactly one block, and characters of several
    // bytes.
    for (const std::string text :
        {"", "a", "0123456789abcdef", R"({"Name":"Вася","Money":250})", "日本語 ✓"}) {
        const auto encrypted = EncryptionManager::Encript(text);
        EXPECT_EQ(EncryptionManager::Encript(text), encrypted) << "the vector is fixed";
        // Base64 writes groups of four characters: the single block made from "a" is 16 bytes,
        // which become 24 characters.
        EXPECT_EQ(encrypted.size() % 4, 0U);
        EXPECT_EQ(EncryptionManager::Decrypt(encrypted), text);
    }
    // One block of padding is added to a text of whole blocks.
    EXPECT_EQ(EncryptionManager::Encript("0123456789abcdef").size(), 44U);
}

TEST_F(EncryptionManagerTest, OpensslDecryptsOurRecordsAndWritesRecordsWeLoad)
{
    const std::string json
        = R"({"Name":"Ann","Money":250,"Items":["Bread","Мыло"],"World":{"Day":3},"Slot":1})";
    // The -A option makes the tool read the base64 as a single line.
    EXPECT_EQ(OpenSsl("-d -base64 -A", EncryptionManager::Encript(json)), json);

    // A record made by hand, encrypted by the tool, loads as a game.
    tamzo::Tests::TempFolder data;
    std::string error;
    auto preferences = tamzo::Engine::Preferences::Open(data.Path(), error);
    ASSERT_TRUE(preferences) << error;
    tamzo::Engine::Preferences::Scope scope(*preferences);
    preferences->SetString("save1", OpenSsl("-base64", json)); // with the tool's line breaks

    auto services = std::make_shared<tamzo::GameServices::ServicesManager>();
    SaveManager manager(services, SaveManager::SaveType::Local, 4);
    // Stays at -1 if the callback never runs, which differs from a load that found no games.
    int loaded = -1;
    manager.Initialize<tamzo::Tests::TestSlot, tamzo::Tests::TestSettings>(
        [&](int count) { loaded = count; });
    ASSERT_EQ(loaded, 1);
    const auto game = std::dynamic_pointer_cast<tamzo::Tests::TestSlot>(manager.Games().at(0));
    EXPECT_EQ(game->Slot(), 1);
    EXPECT_EQ(game->Name, "Ann");
    EXPECT_EQ(game->Money, 250);
    EXPECT_EQ(game->Items, (std::vector<std::string> {"Bread", "Мыло"}));
    EXPECT_EQ(game->Day, 3);
}

TEST_F(EncryptionManagerTest, RefusesWhatIsNotOneOfOurRecords)
{
    const auto good = EncryptionManager::Encript("some record text");
    // The good record has 16 bytes of text, so 32 encrypted bytes and 44 characters. Without the
    // last four characters 30 bytes remain, which is not a whole number of blocks.
    const std::string cases[] = {
        "not base64!", good.substr(0, good.size() - 1), // a group cut short
        good.substr(0, good.size() - 4), // whole groups, but a block cut short
        good + "AAAA", // text after the padding
        "=AAA", "",
        EncryptionManager::Encript("x").substr(0, 20) + "AAAAAAAAAAAAAAAAAAAAAAAA", // a bad padding
    };
    for (const auto& text : cases)
        EXPECT_THROW((void)EncryptionManager::Decrypt(text), std::runtime_error) << text;

    // Another key cannot read it (or reads nonsense, never the text).
    ASSERT_TRUE(EncryptionManager::Configure("00000000000000000000000000000000", IV));
    // A wrong key usually breaks the padding and throws, but the padding can come out valid by
    // chance, so both outcomes are accepted.
    try {
        EXPECT_NE(EncryptionManager::Decrypt(good), "some record text");
    } catch (const std::runtime_error&) { }
    EXPECT_FALSE(EncryptionManager::Configure("short", IV));
    // The refused call above left the earlier pair in force.
    EXPECT_EQ(EncryptionManager::KEY(), "00000000000000000000000000000000");
}

TEST(EncryptionManagerSettingsTest, TheBuiltInSettingsHoldAUsablePair)
{
    // Defaults of a wrong length would be refused by Configure, so this guards the pair used when
    // nothing else is set.
    const auto settings = tamzo::Engine::AppSettings::Defaults();
    EXPECT_TRUE(EncryptionManager::Configure(settings.SaveKey, settings.SaveIv));
    EXPECT_EQ(EncryptionManager::Decrypt(EncryptionManager::Encript("record")), "record");
}
