/*
 * Checks how slots of the previous save format are turned into current ones. The first two tests
 * parse old records directly and look at the slot that HandleGameDataOldSave builds: what is
 * carried over, what is clamped and what gets a default. The last one runs HandleSaveData over a
 * whole set of stored slots in memory and checks that it rewrites old records, leaves the others
 * alone and finds nothing to do when run again.
 */
#include "game/model/save/OldSaveHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "framework/save/EncryptionManager.h"
#include "tests/game/model/save/SaveTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tamzo::Save::Tests {
namespace {

using Legacy::OldSaveManager;

// Parses plain JSON without the save manager, so tests that use it need neither encryption keys
// nor stored preferences.
OldSaveManager::Save ReadOld(const std::string& json)
{
    OldSaveManager::Save save;
    save.FromJson(Engine::Json::parse(json), JsonSerializerSettings {});
    return save;
}

TEST(OldSaveHandler, KeepsWhoTheCharacterIsAndStartsEverythingElseAnew)
{
    const auto old = ReadOld(ReadFixture("legacy-slot.json"));
    // Stops here if the fixture is not recognised as old, because the checks below would then test
    // the wrong thing.
    ASSERT_TRUE(old.IsOldShape());
    const auto slot = OldSaveHandler::HandleGameDataOldSave(3, old);
    // Both references point into the slot, so slot has to stay alive as long as they are used.
    const auto& player = *slot->Player;
    const auto& world = *slot->World;
    EXPECT_EQ(slot->Slot(), 3);
    EXPECT_EQ(player.Name.Value(), "Tolik Rybak");
    EXPECT_EQ(player.Destiny.Value(), "Sold the boat, then the nets, then the coat.");
    EXPECT_EQ(player.Difficulty, GameData::DifficultySO::Difficulty::Hard);
    EXPECT_EQ(player.PlayMode, GameData::PlayModeSO::PlayMode::Story);
    EXPECT_EQ(player.Money.Value(), 1234);
    EXPECT_EQ(player.Color, (Engine::Color {0.4F, 0.8F, 0.35F, 1.0F}));
    EXPECT_EQ(player.Study->Education.Value(), GameData::StudySO::EducationType::College);
    EXPECT_EQ(player.Leveling->Level().Value(), 7);
    // One point for each level gained after the first: level 7 gives 6. Experience starts again at
    // 0.
    EXPECT_EQ(player.Leveling->SkillPoints.Value(), 6);
    EXPECT_EQ(player.Leveling->Experiance().Value(), 0);
    EXPECT_EQ(world.Season.Value(), GameData::SeasonSO::Season::Spring);
    EXPECT_EQ(world.DayNumber.Value(), 1);
    EXPECT_EQ(world.Time().Value(), 360);
    EXPECT_EQ(world.Weathers.Items(),
        std::vector<Gameplay::World::WeatherType>(4, Gameplay::World::WeatherType::Sunny));
    // The old inventory, reputations and map are not carried over.
    EXPECT_EQ(player.Inventory->Storage.Count(), 0u);
    EXPECT_EQ(player.Reputations.at(Gameplay::Player::ReputationType::General)->Value().Value(), 0);
}

// Leaves out one part of the old record after another and goes past both ends of the enumerations.
TEST(OldSaveHandler, ClampsNumbersToTheEnumerationsAndFillsWhatIsNotPresent)
{
    struct Case
    {
        const char* json;
        GameData::DifficultySO::Difficulty difficulty;
        GameData::StudySO::EducationType education;
        const char* name;
        int level;
    };
    using Difficulty = GameData::DifficultySO::Difficulty;
    using Education = GameData::StudySO::EducationType;
    // Difficulty 5 is cut to Hard and -1 to Easy. A stored education of 0 means School, not None,
    // which is left for records without CategoryStudy. A null or absent CategoryStats gives the
    // default name, but an empty object counts as present and gives an empty name.
    const std::vector<Case> cases {
        {R"({"GameManager":{"Reputations":[]},"CoreManager":{"Difficulty":5},"CategoryStudy":{"CurrentEducation":0}})",
            Difficulty::Hard, Education::School, "Bum", 1},
        {R"({"GameManager":{"Reputations":[]},"CoreManager":{"Difficulty":-1},"CategoryStudy":{"CurrentEducation":7}})",
            Difficulty::Easy, Education::University, "Bum", 1},
        {R"({"GameManager":{"Reputations":[]},"CategoryStats":null,"LevelManager":{}})", Difficulty::Normal,
            Education::None, "Bum", 1},
        {R"({"GameManager":{"Reputations":[]},"CategoryStats":{},"LevelManager":{"Level":12}})",
            Difficulty::Normal, Education::None, "", 12},
    };
    for (const auto& c : cases) {
        const auto slot = OldSaveHandler::HandleGameDataOldSave(0, ReadOld(c.json));
        EXPECT_EQ(slot->Player->Difficulty, c.difficulty) << c.json;
        EXPECT_EQ(slot->Player->Study->Education.Value(), c.education) << c.json;
        EXPECT_EQ(slot->Player->Name.Value(), c.name) << c.json;
        EXPECT_EQ(slot->Player->Leveling->Level().Value(), c.level) << c.json;
        // The same rule at both ends: level 1 gives 0 points and level 12 gives 11.
        EXPECT_EQ(slot->Player->Leveling->SkillPoints.Value(), c.level - 1) << c.json;
        // The default life story comes together with the default name. The conversion to
        // std::string makes this compare the letters and not two pointers.
        if (std::string(c.name) == "Bum") {
            EXPECT_EQ(slot->Player->Destiny.Value(), "Just bum, nothing more.") << c.json;
        }
    }
}

class DeviceSlots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EncryptionManager::Configure("0123456789ABCDEFGHIJKLMNOPQRSTUV", "ABCDEFGHIJ012345"));
        Engine::Log::SetQuiet(true);
    }
    void TearDown() override { Engine::Log::SetQuiet(false); }

    // Stands in for the device's stored preferences while scope is alive. The order matters: scope
    // refers to device, and the sink writes into lines, so each has to be declared after what it
    // uses.
    std::unique_ptr<Engine::Preferences> device = Engine::Preferences::InMemory();
    Engine::Preferences::Scope scope {*device};
    std::vector<std::string> lines;
    Engine::Subscription sink
        = Engine::Log::AddSink([this](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
};

// Sets up one slot of each kind: 1 holds an old record, 2 a current one, 3 text that is no record,
// and slot 0 is absent.
TEST_F(DeviceSlots, ConvertsOnlyThePreviousVersionsRecordsAndOnlyOnce)
{
    const std::string current = SaveManager::GetSaveData(*SlotSave().ToDTO());
    device->SetString("save1", EncryptionManager::Encript(ReadFixture("legacy-slot.json")));
    device->SetString("save2", current);
    device->SetInt("WasSavedToCloud_2", 1);
    device->SetString("save3", "not a record at all");

    OldSaveHandler::HandleSaveData();
    // Converting sets the flag to 0, while slot 2 keeps its 1 and slot 3 gets no flag. The
    // fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(device->GetInt("WasSavedToCloud_1", -1), 0);
    EXPECT_EQ(device->GetString("save2"), current);
    EXPECT_EQ(device->GetInt("WasSavedToCloud_2", -1), 1);
    EXPECT_EQ(device->GetString("save3"), "not a record at all");
    EXPECT_FALSE(device->HasKey("WasSavedToCloud_3"));
    EXPECT_FALSE(device->HasKey("save0"));
    // Whole lines are compared, so exactly one message for slot 1 is allowed, whatever else was
    // logged.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Found and converted savefile: 1"), 1);

    // The converted slot is a record of the current format that the save manager reads.
    const SlotSave blank;
    const auto dto = SaveManager::LoadData<ISlotSaveFile::IDataTransferObject>(
        device->GetString("save1"), blank.DataTransferType());
    ASSERT_TRUE(dto);
    const auto slot = std::static_pointer_cast<SlotSave>(blank.FromDTO(dto));
    EXPECT_EQ(slot->Slot(), 1);
    EXPECT_EQ(slot->Player->Name.Value(), "Tolik Rybak");

    // At the next start nothing is left to convert.
    const auto converted = device->GetString("save1");
    // Set to 1 so that a second conversion would show by putting it back to 0. The lines are
    // cleared for the same reason, as the message of the first run would still be counted.
    device->SetInt("WasSavedToCloud_1", 1);
    lines.clear();
    OldSaveHandler::HandleSaveData();
    EXPECT_EQ(device->GetString("save1"), converted);
    EXPECT_EQ(device->GetInt("WasSavedToCloud_1", -1), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Found and converted savefile: 1"), 0);
}

} // namespace
} // namespace tamzo::Save::Tests
