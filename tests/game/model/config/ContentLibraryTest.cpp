/*
 * Checks how JSON files under an assets folder become typed config objects, and how faults in them
 * are reported. Each test writes its files first, then calls ContentLibrary::Load on the folder's
 * root, and compares the objects from Get or Find and the list of faults with what it wrote.
 * Loading goes on past a fault, so a test can check a fault and the data read around it in one
 * run. A test writes just the files it is about, so faults about absent files are expected and are
 * filtered out by file name.
 */
#include "game/model/config/ContentLibrary.h"
#include "engine/core/Log.h"
#include "game/model/config/ColorArraySO.h"
#include "game/model/config/ContentReader.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/config/JobsDictSO.h"
#include "game/model/config/QuestsDictSO.h"
#include "game/model/config/SearchDropsDictSO.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tamzo::GameData {
namespace {

// A content folder of its own for each test, removed afterwards.
class ContentFolder : public ::testing::Test
{
protected:
    // Quiet is a switch of the log as a whole, not of this fixture, so TearDown has to turn it off
    // again or later tests would run with it on.
    ContentFolder() { Engine::Log::SetQuiet(true); }
    void TearDown() override { Engine::Log::SetQuiet(false); }

    // The text goes to disk as it is, so a test can also write broken JSON. Call it before Load,
    // which reads the folder.
    void Write(const std::string& relative, const std::string& text)
    {
        _folder.Write("assets/" + relative, text);
    }

    // The faults of one asset file, each as "path: message".
    std::vector<std::string> FaultsOf(const ContentLibrary& library, const std::string& file) const
    {
        // Keeps the order in which the library reported the faults, which the tests compare. A
        // fault of the whole file has an empty path, so its line starts with ": ".
        std::vector<std::string> faults;
        for (const auto& error : library.Errors()) {
            if (error.File == (_root / "assets" / file).string())
                faults.push_back(error.Path + ": " + error.Message);
        }
        return faults;
    }

    Tests::TempFolder _folder;
    // Refers into _folder and is initialised from it, so it has to stay declared after it.
    const std::filesystem::path& _root = _folder.Path();
};

TEST_F(ContentFolder, ReadsADictionaryInItsWrittenOrderAndKeepsDefaultsOfMissingMembers)
{
    Write("ItemsDictSO.json", R"({
        "Bottle": {"Info": "Items/bottle", "Sprite": "items/Bottle.svg", "Price": 4, "MaxCount": 20,
                   "Category": "Material", "Modificators": {"BottlesMax": {"Value": 2.5, "IsStackable": true}}},
        "Knife": {"Price": 150, "HasDurability": true, "_isDestroyable": true, "DestroyPerMinute": 0.003,
                  "OnUse": {"EffectsToAdd": {"Adrenaline": {"Duration": 60, "Level": 2}}, "Sound": "Punch"}}
    })");
    const auto library = ContentLibrary::Load(_root);
    EXPECT_TRUE(FaultsOf(*library, "ItemsDictSO.json").empty());

    const auto& items = library->Get<ItemsDictSO>().Items;
    ASSERT_EQ(items.size(), 2u);
    // Bottle is number 142 and Knife is number 2, so a map sorted by number would begin with
    // Knife. Bottle coming first shows that the written order is kept.
    EXPECT_EQ(items.begin()->first, ItemSO::ItemType::Bottle);
    const ItemSO& bottle = items.at(ItemSO::ItemType::Bottle);
    EXPECT_EQ(bottle.Info.ToText(), "Items/bottle");
    EXPECT_EQ(bottle.Sprite.Path(), "items/Bottle.svg");
    EXPECT_EQ(bottle.MaxCount, 20);
    EXPECT_EQ(bottle.Category, ItemSO::CategoryType::Material);
    EXPECT_FLOAT_EQ(bottle.Modificators.at(ItemSO::ModificatorType::BottlesMax).Value, 2.5F);
    EXPECT_TRUE(bottle.CanTrash) << "a missing member keeps the class default";
    EXPECT_FLOAT_EQ(bottle.Scale, 1.0F);

    const ItemSO& knife = items.at(ItemSO::ItemType::Knife);
    // The durability is not in the JSON. The result agrees with 1 / 0.003 = 333.3 with its
    // fraction dropped.
    EXPECT_EQ(knife.MaxDurability(), 333);
    EXPECT_EQ(knife.OnUse.EffectsToAdd.at(PlayerEffectSO::EffectType::Adrenaline).Level, 2);
    EXPECT_EQ(knife.OnUse.Sound, AudioLibrarySounds::Punch);
    // Two entries are far from the 104 declared item types, and Load reports no fault for that.
    // Completeness is a separate question that the caller has to ask.
    EXPECT_FALSE(library->Get<ItemsDictSO>().IsDictionaryComplete());
}

// Mixes wrong types, unknown members, unknown names and bad paths in one file, so that a reader
// which stopped at the first fault would fail. Each place is built from the keys on the way down,
// with list positions counted from 0 as in AdditionalInfo[1].
TEST_F(ContentFolder, ReportsEveryFaultWithItsPlaceAndGoesOn)
{
    Write("ItemsDictSO.json", R"({
        "Knife": {"Price": "cheap", "Colour": 3, "Category": "Weapon"},
        "Sword": {"Price": 10},
        "Bottle": {"Rariry": "Legendary", "MaxCount": 2.5, "AdditionalInfo": ["Repair", 24],
                   "OnUse": {"Comments": "no table", "SpecialActions": [{"Type": "Fly"}]}},
        "Cap": {"Sprite": "../../secret.svg", "CanTrash": 1, "Attributes": {"Luck": 0.1}},
        "Hat": 5
    })");
    const auto library = ContentLibrary::Load(_root);
    // Faults come in the order in which the class lists its members.
    const std::vector<std::string> expected {
        "Knife.Price: expected an integer, found the string \"cheap\"",
        "Knife.Colour: unknown member \"Colour\"",
        "Sword: the key \"Sword\" is no ItemType",
        "Bottle.MaxCount: expected an integer, found the number 2.5",
        "Bottle.Rariry: the name \"Legendary\" is no RariryType",
        "Bottle.AdditionalInfo[1]: expected a name from InfoType, found the integer 24",
        "Bottle.OnUse.SpecialActions[0].Type: the name \"Fly\" is no SpecialActionType",
        R"(Bottle.OnUse.Comments: expected a text written "Table/key", found "no table")",
        "Cap.Sprite: the picture \"../../secret.svg\" is not a plain path under the art folder",
        "Cap.CanTrash: expected true or false, found the integer 1",
        "Cap.Attributes.Luck: the key \"Luck\" is no AttributeType",
        "Hat: expected an object, found the integer 5",
    };
    // Compares the whole list, so an extra, lost or moved fault fails the test. Entries follow the
    // file, but members do not: MaxCount is reported before Rariry although the JSON writes Rariry
    // first. Moving members about in the class's list therefore changes this expectation.
    EXPECT_EQ(FaultsOf(*library, "ItemsDictSO.json"), expected);
    // What was right in a broken entry is still read.
    EXPECT_EQ(
        library->Get<ItemsDictSO>().Items.at(ItemSO::ItemType::Knife).Category, ItemSO::CategoryType::Weapon);
}

// Three ways for a file to fail: it does not parse, it parses but repeats a key, or it is not
// there. None of them keeps the other files from being checked.
TEST_F(ContentFolder, MalformedFilesAndKeysWrittenTwiceAreFaults)
{
    // The comma before the closing brace is not valid JSON. Nothing can be read from such a file,
    // so it gives one fault with the parser's line number instead of one for each member.
    Write("ItemsDictSO.json", R"({"Knife": {"Price": 1,}})");
    // Many JSON parsers quietly let one of two equal keys win, which would hide that the other
    // salary was lost. Here the repetition itself is the fault.
    Write("JobsDictSO.json",
        R"({"PartTime": {"Flyer": {"StartSalary": 1, "StartSalary": 2}}, "FullTime": {}})");
    const auto library = ContentLibrary::Load(_root);
    const auto items = FaultsOf(*library, "ItemsDictSO.json");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NE(items[0].find("malformed JSON"), std::string::npos) << items[0];
    EXPECT_NE(items[0].find("line 1"), std::string::npos) << items[0];
    EXPECT_EQ(FaultsOf(*library, "JobsDictSO.json"),
        std::vector<std::string> {"PartTime.Flyer.StartSalary: the key \"StartSalary\" is written twice"});
    // No test code wrote this file, so the fault has no place inside it and the text begins with
    // the bare colon.
    EXPECT_EQ(FaultsOf(*library, "QuestsDictSO.json"),
        std::vector<std::string> {": the file is missing or cannot be read"});
}

// The "$type" member picks the class to build, while "Type" is an ordinary member of the quest. An
// entry without "$type", such as the first, is built as well.
TEST_F(ContentFolder, ReadsTheKindsOfQuestsByTheirTypeName)
{
    Write("QuestsDictSO.json", R"({
        "Quests": {"Homeless": [
            {"Type": "GiveMoney", "Money": 500},
            {"$type": "SearchItemQuestSO", "Type": "SearchForItem", "DropType": "DarozEriDezuro",
             "ItemRequired": {"Type": "DarozEriDezuro", "Count": 1}},
            {"$type": "GetRewardQuestSO", "Type": "GetReward", "ConfirmAction": "Quests/confirm", "DropType": "Koltsevaya"},
            {"$type": "DragonQuestSO"}
        ]},
        "FractionColors": {"Gopniks": {"r": 0.5, "g": 0.25, "b": 0, "a": 1}}
    })");
    const auto library = ContentLibrary::Load(_root);
    // DropType is accepted in entry 1 and refused in entry 2, because the allowed members depend
    // on the class that "$type" picked.
    EXPECT_EQ(FaultsOf(*library, "QuestsDictSO.json"),
        (std::vector<std::string> {"Quests.Homeless[2].DropType: unknown member \"DropType\"",
            "Quests.Homeless[3].$type: \"DragonQuestSO\" is no kind of QuestSO"}));
    const auto& chain = library->Get<QuestsDictSO>().Quests.at(ReputationSO::ReputationType::Homeless);
    // The unknown kind still takes up its place as a null pointer, so positions in the chain match
    // positions in the file. Code that walks a chain has to expect null.
    ASSERT_EQ(chain.size(), 4u);
    EXPECT_EQ(chain[0]->Money, 500);
    // The chain holds pointers to the base class. The cast gives null unless the object really is
    // of the derived class, so it proves which kind was built.
    const auto* search = dynamic_cast<const SearchItemQuestSO*>(chain[1].get());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->DropType, SearchDropSO::DropType::DarozEriDezuro);
    EXPECT_EQ(search->ItemRequired.Type, ItemSO::ItemType::DarozEriDezuro);
    ASSERT_NE(dynamic_cast<const GetRewardQuestSO*>(chain[2].get()), nullptr);
    EXPECT_EQ(chain[3], nullptr) << "an unknown kind is left out";
    EXPECT_FLOAT_EQ(
        library->Get<QuestsDictSO>().FractionColors.at(ReputationSO::ReputationType::Gopniks).g, 0.25F);
}

// Covers a union that works and a union that loops. DarozEriDezuro takes in Ridezizoraviv, while
// QuestBrassKnuckles leads to Koltsevaya, which names itself.
TEST_F(ContentFolder, UnitedDropTablesReferToTablesThatExist)
{
    Write("SearchDropsDictSO.json", R"({
        "Ridezizoraviv": {"DropCountMax": 2, "_drops": {"Bottle": {"Chance": 0.5}, "Peel": {"Chance": 0.25}}},
        "DarozEriDezuro": {"$type": "UnionedSearchDropSO", "UnionWithDrop": "Ridezizoraviv",
                           "_drops": {"DarozEriDezuro": {"Chance": 0.25}}},
        "QuestBrassKnuckles": {"$type": "UnionedSearchDropSO", "UnionWithDrop": "Koltsevaya"},
        "Koltsevaya": {"$type": "UnionedSearchDropSO", "UnionWithDrop": "Koltsevaya"}
    })");
    const auto library = ContentLibrary::Load(_root);
    // QuestBrassKnuckles runs into the loop but is not part of it, since following its unions
    // never returns to it. So the loop is reported once, at Koltsevaya.
    EXPECT_EQ(FaultsOf(*library, "SearchDropsDictSO.json"),
        std::vector<std::string> {
            "Koltsevaya.UnionWithDrop: the unions of drop tables come back to where they start"});
    const auto& drops = library->Get<SearchDropsDictSO>().Drops;
    const auto& united = drops.at(SearchDropSO::DropType::DarozEriDezuro);
    // The table's own 0.25 plus 0.5 and 0.25 from the united table make 1.0.
    EXPECT_FLOAT_EQ(united->TotalWeight(), 1.0F);
    const auto rows = united->Drops();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.begin()->first, ItemSO::ItemType::DarozEriDezuro) << "the table's own rows come first";
    // The JSON has no member for the asset name. It is taken from the key of the entry.
    EXPECT_EQ(drops.at(SearchDropSO::DropType::DarozEriDezuro)->AssetName, "DarozEriDezuro");
}

TEST_F(ContentFolder, AKeyInBothUnitedTablesCountsOnceInTheRowsAndTwiceInTheWeight)
{
    Write("SearchDropsDictSO.json", R"({
        "Koltsevaya": {"_drops": {"Bottle": {"Chance": 0.5}, "Boot": {"Chance": 0.5}}},
        "QuestBrassKnuckles": {"$type": "UnionedSearchDropSO", "UnionWithDrop": "Koltsevaya",
                               "_drops": {"Bottle": {"Chance": 0.25, "Count": {"x": 2, "y": 4}}}}
    })");
    const auto library = ContentLibrary::Load(_root);
    std::vector<std::string> lines;
    // Added after Load, so faults logged while loading do not land in the list. The sink gets
    // lines even though the fixture has made the log quiet. It writes into lines by reference, so
    // lines has to be declared first and outlive it.
    const auto sink = Engine::Log::AddSink(
        [&lines](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    const auto& united
        = library->Get<SearchDropsDictSO>().Drops.at(SearchDropSO::DropType::QuestBrassKnuckles);
    const auto rows = united->Drops();
    // Three written rows give two, because Bottle stands in both tables.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(ItemSO::ItemType::Bottle).Count.x, 2) << "the table's own row stays";
    // The weight adds up both tables in full: 0.25 + 0.5 + 0.5 = 1.25. The two rows that remain
    // would give 0.25 + 0.5 = 0.75, so the weight cannot be worked out from the rows.
    EXPECT_FLOAT_EQ(united->TotalWeight(), 1.25F);
    // Drops and TotalWeight together log the repeated key just once. The text is compared letter
    // by letter.
    EXPECT_EQ(
        lines, std::vector<std::string> {"Dublicate found in QuestBrassKnuckles and Koltsevaya: Bottle!"});
}

TEST_F(ContentFolder, AReferenceToAMissingTableIsAFault)
{
    // Ridezizoraviv is a valid DropType but has no table in this file, whereas Moon is not a
    // DropType at all. The two are told apart in the faults.
    Write("SearchDropsDictSO.json", R"({
        "DarozEriDezuro": {"$type": "UnionedSearchDropSO", "UnionWithDrop": "Ridezizoraviv"},
        "QuestBrassKnuckles": {"$type": "UnionedSearchDropSO"},
        "Koltsevaya": {"$type": "UnionedSearchDropSO", "UnionWithDrop": "Moon"}
    })");
    const auto library = ContentLibrary::Load(_root);
    // The fault about Moon comes first although its entry is last, because names are checked while
    // reading and unions once all tables are known. Moon then leaves the member unset, so
    // Koltsevaya is reported a second time, like a table that never named one.
    EXPECT_EQ(FaultsOf(*library, "SearchDropsDictSO.json"),
        (std::vector<std::string> {"Koltsevaya.UnionWithDrop: the name \"Moon\" is no DropType",
            "DarozEriDezuro.UnionWithDrop: there is no drop table \"Ridezizoraviv\" to unite with",
            "QuestBrassKnuckles.UnionWithDrop: a united table names no table to unite with",
            "Koltsevaya.UnionWithDrop: a united table names no table to unite with"}));
}

// Such assets lie in a folder named after their class, one file each, and the file name without
// its extension is the asset's name.
TEST_F(ContentFolder, AssetsOfWhichThereAreSeveralAreFoundByName)
{
    Write("ColorArraySO/PositiveNegative.json",
        R"({"Array": [{"r": 0, "g": 1, "b": 0}, {"r": 1, "g": 0, "b": 0}]})");
    Write("ColorArraySO/Durability.json", R"({"Array": []})");
    const auto library = ContentLibrary::Load(_root);
    // Durability comes first although it was written second, so the list does not follow the order
    // of writing.
    EXPECT_EQ(library->Names<AbstractConfigs::ColorArraySO>(),
        (std::vector<std::string> {"Durability", "PositiveNegative"}));
    const auto colors = library->Find<AbstractConfigs::ColorArraySO>("PositiveNegative");
    ASSERT_NE(colors, nullptr);
    ASSERT_EQ(colors->Array.size(), 2u);
    EXPECT_FLOAT_EQ(colors->Array[1].r, 1.0F);
    // The JSON gives no "a", so the colour keeps its default of 1 and is opaque.
    EXPECT_FLOAT_EQ(colors->Array[1].a, 1.0F);
    // An unknown name gives null and no exception, so callers have to check the result.
    EXPECT_EQ(library->Find<AbstractConfigs::ColorArraySO>("Missing"), nullptr);
}

} // namespace
} // namespace tamzo::GameData
