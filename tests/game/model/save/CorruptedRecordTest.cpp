/*
 * Feeds damaged save records through the path a stored slot takes and checks that each one ends as
 * a slot or as none, without a crash. Read encrypts the JSON, lets SaveManager decrypt and parse
 * it into a transfer object, and has a blank slot build the real one from that. A sink gathers the
 * log lines meanwhile, so the tests can check that a refusal was also reported. The damage ranges
 * from mistyped members over cut-off text and deep nesting to random bytes.
 */
#include "game/model/save/CorruptedRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/save/EncryptionManager.h"
#include "tests/game/model/save/SaveTestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tamzo::Save::Tests {
namespace {

/// Reads a slot's text the way the save manager does: decrypted, parsed, then built.
class StoredSlots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before any Encript call in the test. The assertion stops a test whose keys
        // were refused, as its results would say nothing about the records.
        ASSERT_TRUE(EncryptionManager::Configure("0123456789ABCDEFGHIJKLMNOPQRSTUV", "ABCDEFGHIJ012345"));
        Engine::Log::SetQuiet(true);
    }
    void TearDown() override { Engine::Log::SetQuiet(false); }

    /// The slot, or none when the text is not a readable slot; never throws.
    std::shared_ptr<ISlotSaveFile> Read(const std::string& json)
    {
        // The blank slot carries no data of its own here. It tells LoadData which concrete
        // transfer object to fill and then serves as the factory for the slot.
        const SlotSave blank;
        const auto dto = SaveManager::LoadData<ISlotSaveFile::IDataTransferObject>(
            EncryptionManager::Encript(json), blank.DataTransferType());
        if (!dto)
            return nullptr;
        return blank.FromDTO(dto);
    }

    // Holds warnings and errors, since lines of level Info are left out. It is declared before the
    // sink that writes into it, so it is still alive when the sink goes away.
    std::vector<std::string> errors;
    Engine::Subscription sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
        if (level != Engine::LogLevel::Info)
            errors.emplace_back(line);
    });
};

// The tests below damage this same fixture. If it did not read cleanly, their refusals would prove
// nothing about the damage.
TEST_F(StoredSlots, TheFixtureReadsBackWhole)
{
    const auto slot = Read(ReadFixture("late-game-slot.json"));
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->Slot(), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(StoredSlots, MistypedRecordsAreReportedWithWhereTheyWentWrong)
{
    struct Case
    {
        const char* json;
        // A part of the first logged error, not the whole line, so the wording around it may
        // change.
        const char* where;
    };
    // Each record has one thing wrong. 5000000000 is a whole number but above 2147483647, the
    // largest 32-bit int, so its message differs from the one for 5.5. Places show list positions
    // bare, as in Storage[0], and map keys in quotes, as in Writes["3"].
    const std::vector<Case> cases {
        {R"([1, 2, 3])", "not a JSON object"},
        {R"({"Player": 3, "World": {}})", "Player: expected an object"},
        {R"({"Player": {"Money": "500"}, "World": {}})", "Player.Money: expected a whole number"},
        {R"({"Player": {"Money": 5000000000}, "World": {}})", "Player.Money: number out of range"},
        {R"({"Player": {"Money": 5.5}, "World": {}})", "Player.Money: expected a whole number"},
        {R"({"Player": {"Name": 12}, "World": {}})", "Player.Name: expected a text"},
        {R"({"Player": {"Attributes": []}, "World": {}})", "Player.Attributes: expected an object"},
        {R"({"Player": {"Attributes": {"health": {"Value": 3}}}, "World": {}})", "not a whole number"},
        {R"({"Player": {"Inventory": {"Storage": [null]}}, "World": {}})", "Player.Inventory.Storage[0]"},
        {R"({"Player": {"Inventory": {"Storage": [{"Count": true}]}}, "World": {}})",
            "Player.Inventory.Storage[0].Count"},
        {R"({"Player": {"Writes": {"3": {"Sort": "Read"}}}, "World": {}})", "Player.Writes[\"3\"].Sort"},
        {R"({"Player": {"Study": {"WasVisited": 1}}, "World": {}})", "expected true or false"},
        {R"({"Player": {}, "World": {"Weathers": {"0": 1}}})", "World.Weathers: expected a list"},
        {R"({"Player": {}, "World": {"PrecipitationTime": [1, 2]}})", "World.PrecipitationTime"},
        {R"({"Player": {}, "World": {}, "Slot": "1"})", "Slot: expected a whole number"},
        {R"({"World": {}})", "without its Player"},
    };
    for (const auto& c : cases) {
        // The sink keeps adding to the list, so without this the first error would still be that
        // of an earlier case.
        errors.clear();
        EXPECT_FALSE(Read(c.json)) << c.json;
        // Must be an assertion that stops the test, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(errors.empty()) << c.json;
        EXPECT_NE(errors.front().find(c.where), std::string::npos) << errors.front();
    }
}

TEST_F(StoredSlots, TruncatedRecordsAreReportedAtEveryLength)
{
    const auto full = Compact(ReadFixture("late-game-slot.json"));
    // Tries every seventh length, beginning with 0, 7 and 14. The full length is left out by the
    // bound, because the whole record would read.
    for (std::size_t length = 0; length < full.size(); length += 7) {
        errors.clear();
        EXPECT_FALSE(Read(full.substr(0, length))) << length;
        // An empty text has to give no slot either, but whether that is logged is left open.
        if (length > 0) {
            EXPECT_FALSE(errors.empty()) << length;
        }
    }
}

TEST_F(StoredSlots, DeeplyNestedRecordsAreRefusedWithoutExhaustingTheStack)
{
    const int depth = 200000;
    // Code that calls itself once per level would need 200000 stack frames here. The depth sits at
    // the root, inside an unknown member, and in braces that are never closed.
    const std::vector<std::string> records {
        std::string(depth, '[') + std::string(depth, ']'),
        R"({"Player": {"Unknown": )" + std::string(depth, '[') + std::string(depth, ']')
            + R"(}, "World": {}})",
        R"({"Player": )" + std::string(depth, '{') + "",
    };
    for (const auto& record : records) {
        errors.clear();
        EXPECT_FALSE(Read(record));
        EXPECT_FALSE(errors.empty());
    }
    // The reader itself only follows the record's own members: depth in a member it does not know is
    // never walked. (Parsed here without the save manager's limit, so the deep part comes last.)
    auto dto = std::make_shared<SlotSave::DataTransferObject>();
    // Called directly, FromJson throws for a root that is a list, whereas Read turns the same
    // record into none.
    EXPECT_THROW(dto->FromJson(Engine::Json::parse(records[0]), SaveManager::JsonSettings), CorruptedRecord);
    const auto unknownDepth = R"({"World": {}, "Player": {"Money": 7, "Unknown": )" + std::string(depth, '[')
        + std::string(depth, ']') + "}}";
    dto->FromJson(Engine::Json::parse(unknownDepth), SaveManager::JsonSettings);
    EXPECT_EQ(dto->Player->Money, 7);
}

TEST_F(StoredSlots, RandomBytesAndRandomDamageNeverCrash)
{
    // The seed is fixed and the standard lays down the numbers this engine yields, so a failing
    // round can be repeated on another platform. The plain remainder keeps that property, which
    // the standard distributions do not promise.
    std::mt19937 random(20240229);
    for (int i = 0; i < 200; ++i) {
        std::string bytes(static_cast<std::size_t>(random() % 300), '\0');
        for (auto& byte : bytes)
            byte = static_cast<char>(random() % 256);
        EXPECT_FALSE(Read(bytes));
    }
    // Damage a valid record in a few places: it either reads as a slot or is reported, and one that
    // reads also writes.
    const auto full = Compact(ReadFixture("late-game-slot.json"));
    // Characters that JSON itself uses, so that many damaged records get past the first steps of
    // parsing and reach the checks on members and values.
    const std::string alphabet = R"({}[]",:0123456789.-aeEtrufnl )";
    int reported = 0;
    for (int i = 0; i < 300; ++i) {
        // Starts from the full record each round, so damage does not pile up. Two hits may fall on
        // one place or write the character already there, which is why some rounds still give a
        // slot.
        std::string damaged = full;
        for (int hits = 0; hits < 3; ++hits)
            damaged[random() % damaged.size()] = alphabet[random() % alphabet.size()];
        errors.clear();
        if (const auto slot = Read(damaged))
            EXPECT_FALSE(Write(static_cast<const SlotSave&>(*slot)).empty());
        else
            reported += errors.empty() ? 0 : 1;
    }
    // Makes sure that the loop reached the reporting branch at least once, since it would
    // otherwise pass without having tested it.
    EXPECT_GT(reported, 0);
}

} // namespace
} // namespace tamzo::Save::Tests
