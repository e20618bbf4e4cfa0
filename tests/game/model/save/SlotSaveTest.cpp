/*
 * Checks the stored form of a save slot in both directions: live objects written as JSON text, and
 * text read back into a new slot, character and world. Text passes through Load or LoadPlayer into
 * a transfer object and from there through FromDTO into live objects, while Write goes the other
 * way. The tests run from a new slot and a full fixture to records with gaps and records that must
 * be refused with CorruptedRecord. The last two leave JSON aside and check the score and the
 * reputation tax on live objects. The tests build their own objects, so their order does not
 * matter.
 */
#include "game/model/character/HotelDestination.h"
#include "game/model/save/CorruptedRecord.h"
#include "tests/game/model/save/SaveTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace tamzo::Save::Tests {
namespace {

using Gameplay::Player;
using ItemType = Gameplay::ItemData::ItemType;
using Destination = GameData::DestinationSO::DestinationType;
using District = GameData::DistrictSO::DistrictType;

// The "$type" text of a trash can: the path of nested classes joined by plus signs, then a comma
// and the assembly name. Saves contain this text, so a class that is renamed in the code must
// still be stored and found under it.
constexpr const char* CAN
    = "tamzo.Gameplay.Player+MapData+DistrictData+DurabilityDestination, Doorstep.Game.Model";
constexpr const char* HOTEL
    = "tamzo.Gameplay.Player+MapData+DistrictData+HotelDestination, Doorstep.Game.Model";

// A save is compared here as text, so a renamed, reordered or missing member fails even when its
// value is right. Dictionaries keyed by enums appear under the numbers of their keys, such as "10"
// for a trash can. The character's Events do not appear at all, as they are not part of the stored
// form.
TEST(SlotSave, ANewSlotWritesEveryMemberByNameInItsOrder)
{
    SlotSave slot(2, std::make_shared<Player>(), std::make_shared<Gameplay::World>());
    FillTrashCans(*slot.Player, 0.75F);
    // The fill 0.75 is exact in binary, so it prints as typed. Both districts hold cans under 10,
    // 11 and 12 with the same fill, so one can text and one district text describe all six.
    const std::string can = std::string(R"({"$type":")") + CAN + R"(","Durability":0.75})";
    const std::string district
        = R"({"Locations":{"10":)" + can + R"(,"11":)" + can + R"(,"12":)" + can + "}}";
    const std::string expected = std::string(R"({"Player":{)")
        + R"("Name":"N/A","Destiny":"N/A","Difficulty":1,"PlayMode":0,"Money":0,)"
        + R"("Color":{"r":0.4,"g":0.8,"b":0.35,"a":1.0},"Recipes":[],)"
        + R"("Attributes":{"0":{"Value":100.0},"1":{"Value":100.0},"2":{"Value":100.0},"3":{"Value":100.0},)"
        + R"("4":{"Value":100.0}},)"
        + R"("Reputations":{"0":{"Value":0},"1":{"Value":0},"2":{"Value":0}},"Writes":{},"Shops":{},)"
        + R"("Effects":{"Effects":{}},)"
        + R"("Level":{"Level":1,"Experience":0,"SkillPoints":0,"Skills":{"0":0,"1":0,"2":0,"3":0,"4":0}},)"
        + R"("Inventory":{"Storage":[],"Accessories":[],"Clothes":{}},)"
        + R"("Characteristic":{"FitnessCenterHours":0,"Characteristics":{},"ActivityReloadTime":{}},)"
        + R"("Map":{"District":0,"Destination":25,"Districts":{"0":)" + district + R"(,"1":)" + district
        + "}},"
        + R"("Study":{"Days":0,"Stage":0,"Education":0,"WasVisited":false,"ExamWasVisited":false,"Visits":0.0,)"
        + R"("Skips":0.0,"IntermediateWorkPreparation":0.0,"DaysBeforeIntermediateWork":0,"ExamPreparation":0.0,)"
        + R"("DaysBeforeExam":0.0,"ExamLives":0.0},)"
        + R"("Job":{"WasReputationNotificationPoped":false,"NoWorkDays":0,"Reputation":0,"SalaryBonus":0,)"
        + R"("Deadline":0,"Visits":0,"IsWorking":false,"ActiveJob":0,"FullJobLevels":{},"PartJobLevels":{}},)"
        + R"("Quests":{"CompletedFraction":0,"ActiveFraction":0,"ActiveType":0,"ReloadTime":0,"Progress":0,)"
        + R"("FractionsProgress":{"0":0,"1":0,"2":0}},)"
        + R"("Buisness":{"Reputation":1.0,"IsUnlocked":false,"IsInvestUnlocked":false,"BankMoneyReload":0,)"
        + R"("Buisnesses":{}},)" + R"("DidAdorir":{"Battary":1.0,"Money":0}},)"
        + R"("World":{"Time":360,"DayNumber":1,"DayWasUpdated":true,"BottlesSellPrice":3,)"
        + R"("PrecipitationTime":{"x":-1,"y":-1},"Season":0,"Weathers":[]},)" + R"("Slot":2})";
    EXPECT_EQ(Write(slot), expected);
}

// Compact drops the layout of the fixture but keeps its members and values, so the texts match
// when the fixture lists what Write lists, in the same order. A value that loading loses or
// replaces by a default shows up as a difference.
TEST(SlotSave, ALateGameSlotLoadsAndWritesBackExactly)
{
    const std::string fixture = ReadFixture("late-game-slot.json");
    const auto slot = Load(fixture);
    EXPECT_EQ(Write(*slot), Compact(fixture));

    // The text would still match if a value were loaded into the wrong member and written back
    // from there. Reading members of the live objects by name rules that out for the ones below.
    const auto& player = *slot->Player;
    EXPECT_EQ(slot->Slot(), 1);
    EXPECT_EQ(player.Name.Value(), "Vasya Kolesov");
    EXPECT_EQ(player.Difficulty, GameData::DifficultySO::Difficulty::Hard);
    EXPECT_EQ(player.Money.Value(), 18450);
    EXPECT_EQ(player.Recipes.Count(), 4u);
    EXPECT_EQ(player.Reputations.at(Player::ReputationType::Homeless)->Value().Value(), 1250);
    // An attribute may lie below zero: -12.25 loads unchanged, although a stored 130 comes down to
    // 100 in a later test. The number is exact in binary, so comparing with == is sound.
    EXPECT_EQ(player.Attributes.at(Player::AttributeType::Satiety)->Value().Value(), -12.25F);
    EXPECT_EQ(
        player.Writes.At(GameData::WriteSO::WriteType::Effects)->Sort, Gameplay::WriteData::SortType::New);
    EXPECT_EQ(player.Inventory->Storage[0]->Type, ItemType::Bottle);
    EXPECT_EQ(player.Inventory->Storage[0]->Count.Value(), 17);
    EXPECT_EQ(player.Inventory->Clothes.At(Gameplay::InventoryData::ClothSlot::Body)->Type,
        ItemType::ThermalJacket);
    EXPECT_EQ(player.Shops.At(GameData::ShopSO::ShopType::FleaMarket)->Items[0]->Sale, 0.3F);
    EXPECT_EQ(player.Leveling->Level().Value(), 34);
    EXPECT_TRUE(player.Leveling->IsMax(Gameplay::LevelData::Skill::IQ));
    EXPECT_EQ(player.Job->ActiveJob.Value(), GameData::FullJobSO::FullJobType::SystemAdministrator);
    EXPECT_EQ(player.Job->GetSalary(GameData::FullJobSO::FullJobType::Janitor,
                  [] {
                      // A job table made up for this check. In the expected sum 190 is the figure
                      // of the last of the four levels; the 300 appears nowhere in this table.
                      GameData::FullJobSO janitor;
                      janitor.StartSalary = 90;
                      janitor.Levels = {{10, 100}, {10, 120}, {20, 150}, {30, 190}};
                      return janitor;
                  }()),
        190 + 300);
    EXPECT_EQ(
        player.Buisness->Buisnesses.At(GameData::BuisnessSO::BuisnessType::PoemsInTransition)->MoneyDebt,
        150);
    EXPECT_EQ(player.DidAdorir->Money().Value(), 52300);
    // Locations holds places through a base class. The cast succeeds when the type name in the
    // fixture has brought back the right class, and the assertion below stops the test before a
    // null pointer is read.
    const auto hotel = std::dynamic_pointer_cast<Gameplay::HotelDestination>(
        player.Map->Districts.at(District::Koltsevaya)->Locations.at(Destination::Hotel));
    ASSERT_TRUE(hotel);
    EXPECT_EQ(hotel->UnlockedDays, 3);
    // Compares pointers, not contents: the current district must be the very object held in
    // Districts, so that a change made through one is seen through the other.
    EXPECT_EQ(player.Map->CurrentDistrictData(), player.Map->Districts.at(District::Koltsevaya));
    EXPECT_EQ(slot->World->DayNumber.Value(), 87);
    EXPECT_TRUE(slot->World->IsPrecipitationComing());
}

// Places of different classes share one dictionary, so a record has to say which class to build. A
// trash can, a hotel and a home go through text and must return as what they were.
TEST(SlotSave, PlaceRecordsComeBackAsTheirOwnClassesByTheirTypeNames)
{
    Player player;
    auto& district = *player.Map->Districts.at(District::Ridezizoraviv);
    // The unchecked cast relies on a new character having a trash can under this key in its first
    // district.
    static_cast<Gameplay::DurabilityDestination&>(*district.Locations.at(Destination::TrashCan01))
        .SetDurability(0.2F);
    auto hotel = std::make_shared<Gameplay::HotelDestination>();
    hotel->UnlockedDays = 3;
    // emplace leaves an existing entry as it is. It works here because a new district holds just
    // its three trash cans, so the hotel and shelter keys are free.
    district.Locations.emplace(Destination::Hotel, hotel);
    district.Locations.emplace(Destination::Shelter, std::make_shared<Gameplay::HomeDestination>());

    const auto json = ToJson(player.ToDTO(), SaveManager::JsonSettings);
    const auto& locations = json["Map"]["Districts"]["0"]["Locations"];
    // The key "15" is the number of Hotel. The type name stands ahead of the class's own members
    // in the text.
    EXPECT_EQ(locations["15"].dump(),
        std::string(R"({"$type":")") + HOTEL + R"(","UnlockedDays":3,"BathReloadDays":0,"Storage":[]})");
    EXPECT_EQ(locations["10"]["$type"], CAN);

    const auto loaded = LoadPlayer(json.dump());
    const auto& places = loaded->Map->Districts.at(District::Ridezizoraviv)->Locations;
    // 0.2 has no exact binary value, so equality here shows that the written digits are enough to
    // give back the same float.
    EXPECT_EQ(std::dynamic_pointer_cast<Gameplay::DurabilityDestination>(places.at(Destination::TrashCan01))
                  ->Durability(),
        0.2F);
    const auto loadedHotel
        = std::dynamic_pointer_cast<Gameplay::HotelDestination>(places.at(Destination::Hotel));
    ASSERT_TRUE(loadedHotel);
    EXPECT_EQ(loadedHotel->UnlockedDays, 3);
    EXPECT_FALSE(loadedHotel->IsUnlockedForever());
    EXPECT_TRUE(std::dynamic_pointer_cast<Gameplay::HomeDestination>(places.at(Destination::Shelter)));
    // Together the two checks pin the class: the shelter is a home, and it has not come back as
    // the hotel that was stored beside it.
    EXPECT_FALSE(std::dynamic_pointer_cast<Gameplay::HotelDestination>(places.at(Destination::Shelter)));
    // Writing the loaded character gives the first JSON again, so loading neither dropped a place
    // nor added one.
    EXPECT_EQ(ToJson(loaded->ToDTO(), SaveManager::JsonSettings), json);
}

TEST(SlotSave, APlaceRecordWithoutAKnownTypeNameCannotBeRead)
{
    // In order: no type name, a class that does not exist, the right class with another assembly
    // name, a type name that is a number, and a place that is not an object. The third shows that
    // the part after the comma is compared too.
    const std::vector<std::string> places {
        R"({"Durability":0.5})",
        R"({"$type":"tamzo.Gameplay.Player+MapData+DistrictData+Castle, Doorstep.Game.Model","Durability":0.5})",
        R"({"$type":"tamzo.Gameplay.Player+MapData+DistrictData+DurabilityDestination, Other","Durability":0.5})",
        R"({"$type":7})",
        R"("a trash can")",
    };
    for (const auto& place : places) {
        // District 0 and place 10 are keys that load elsewhere in these tests, so the place itself
        // is what makes the record unreadable.
        const auto json = R"({"Map":{"Districts":{"0":{"Locations":{"10":)" + place + "}}}}}";
        EXPECT_THROW(LoadPlayer(json), CorruptedRecord) << place;
    }
    // Without type names (the settings of the previous version's records) no place record can be built.
    Player::PlayerDataTransferObject dto;
    // The JSON is complete and does contain the type names, since it is written with the save
    // settings. The read fails because the default settings given below do not make use of them.
    const auto json = ToJson(Player().ToDTO(), SaveManager::JsonSettings);
    EXPECT_THROW(FromJson(json, dto, JsonSerializerSettings {}), CorruptedRecord);
}

// Some dictionaries are filled when the object is built, and a record is laid over them key by
// key. If loading replaced them whole, code that looks up a fixed key with at would fail on a
// shorter record.
TEST(SlotSave, PrefilledDictionariesKeepTheEntriesThatTheRecordLacks)
{
    const auto player = LoadPlayer(R"({
        "Reputations": {"1": {"Value": 40}},
        "Level": {"Skills": {"2": 7}},
        "Quests": {"FractionsProgress": {"2": 4}},
        "Map": {"Districts": {"1": {"Locations": {"10": {"$type": ")"
        + std::string(CAN) + R"(", "Durability": 1.4}}}}}
    })");
    std::vector<int> reputations;
    for (const auto& [type, reputation] : player->Reputations)
        reputations.push_back(reputation->Value().Value());
    // Iteration follows the key order, so the position in the list is the key: the stored 40
    // stands at key 1, and keys 0 and 2 keep their starting value.
    EXPECT_EQ(reputations, (std::vector<int> {0, 40, 0}));

    std::vector<int> skills;
    for (const auto& [skill, points] : player->Leveling->Skills)
        skills.push_back(points);
    EXPECT_EQ(skills, (std::vector<int> {0, 0, 7, 0, 0}));

    EXPECT_EQ(player->Quests->FractionsProgress.At(Player::ReputationType::General), 0);
    EXPECT_EQ(player->Quests->FractionsProgress.At(Player::ReputationType::Gopniks), 4);

    ASSERT_EQ(player->Map->Districts.size(), 2u);
    for (const auto& [district, record] : player->Map->Districts) {
        // The record names one district with one can, yet both districts must end up with three
        // cans.
        ASSERT_EQ(record->Locations.size(), 3u);
        for (const auto& [destination, place] : record->Locations) {
            const float fill
                = std::dynamic_pointer_cast<Gameplay::DurabilityDestination>(place)->Durability();
            // The stored 1.4 is cut to 1.0, the top of the range. The other five cans come from
            // building the character, where the fill is not fixed, so the check accepts a range
            // from 0.5 to 1.0.
            if (district == District::Koltsevaya && destination == Destination::TrashCan01)
                EXPECT_EQ(fill, 1.0F);
            else
                EXPECT_TRUE(fill >= 0.5F && fill <= 1.0F) << fill;
        }
    }
}

// A missing member takes the default of the stored form, which can differ from the value a new
// character starts with. A new character is written with the name "N/A" and level 1, but a record
// lacking them loads as an empty name and level 0. A member set to null counts as missing, and an
// unknown one is ignored.
TEST(SlotSave, AbsentAndNullMembersTakeTheStoredFormsDefaults)
{
    const auto player = LoadPlayer(R"({
        "Money": 5,
        "Attributes": {"0": {"Value": 30}, "1": {"Value": 130}, "3": null},
        "Effects": null,
        "Name": null,
        "Shops": {"2": {"Items": [{"Sale": 0.2}, {"Data": {"Type": "Apple", "Count": 2}, "Sale": 0.1}]}},
        "Writes": {"0": {"Sort": "Old"}, "1": {"Sort": 1}, "2": {}},
        "Unknown": {"anything": [1, 2, 3]}
    })");
    EXPECT_EQ(player->Name.Value(), "");
    EXPECT_EQ(player->Destiny.Value(), "");
    EXPECT_EQ(player->Difficulty, GameData::DifficultySO::Difficulty::Easy);
    EXPECT_EQ(player->PlayMode, GameData::PlayModeSO::PlayMode::Casual);
    EXPECT_EQ(player->Color, (Engine::Color {1, 0, 0, 1}));
    EXPECT_EQ(player->Money.Value(), 5);
    for (const auto& [type, reputation] : player->Reputations)
        EXPECT_EQ(reputation->Value().Value(), 0);
    EXPECT_EQ(player->Leveling->Level().Value(), 0);
    EXPECT_EQ(player->Effects->Effects().Count(), 0u);
    EXPECT_EQ(player->DidAdorir->Battary().Value(), 1.0F);
    EXPECT_EQ(player->Map->District.Value(), District::Ridezizoraviv);
    EXPECT_EQ(player->Map->Destination.Value(), Destination::Entrance);

    // Missing attributes are completed at full; stored values load clamped.
    std::vector<float> attributes;
    for (const auto& [type, attribute] : player->Attributes)
        attributes.push_back(attribute->Value().Value());
    // By key: 0 is stored as 30, 1 is cut from 130 to 100, 3 is null, and 2 and 4 are absent, so
    // the last three are filled in at 100.
    EXPECT_EQ(attributes, (std::vector<float> {30, 100, 100, 100, 100}));

    // An offer stored without its item is dropped; the item's own members default.
    const auto& offers = player->Shops.At(GameData::ShopSO::ShopType::Pharmacy)->Items;
    // Two offers are stored and one remains, so index 0 below is the second stored offer. The
    // assertion guards that index.
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->Data->Type, ItemType::Apple);
    EXPECT_EQ(offers[0]->Data->Durabilty().Value(), 1.0F);

    using Sort = Gameplay::WriteData::SortType;
    // The three records cover the ways to give Sort: by name, by number, and not at all. The name
    // "Old" and the number 1 mean the same value; an empty record gets New.
    EXPECT_EQ(player->Writes.At(GameData::WriteSO::WriteType::DistrictRidezizoraviv)->Sort, Sort::Old);
    EXPECT_EQ(player->Writes.At(GameData::WriteSO::WriteType::Inventory)->Sort, Sort::Old);
    EXPECT_EQ(player->Writes.At(GameData::WriteSO::WriteType::FoodToEat)->Sort, Sort::New);
}

TEST(SlotSave, ItemTypesAreWrittenByNameAndReadFromANameOrANumber)
{
    const auto player = LoadPlayer(R"({"Inventory": {"Storage": [
        {"Type": "Bottle", "Count": 3}, {"Type": 142}, {"Type": 35, "Durabilty": 0.5}]}})");
    const auto& bag = player->Inventory->Storage;
    ASSERT_EQ(bag.Count(), 3u);
    EXPECT_EQ(bag[0]->Type, ItemType::Bottle);
    EXPECT_EQ(bag[1]->Type, ItemType::Bottle);
    // A count that is left out loads as 1, so the bare type is enough to describe one item.
    EXPECT_EQ(bag[1]->Count.Value(), 1);
    // A number that names no item loads as it stands and is written back as that number.
    EXPECT_EQ(static_cast<int>(bag[2]->Type), 35);
    const auto written = ToJson(player->Inventory->ToDTO(), SaveManager::JsonSettings);
    // Reading accepts both spellings, but writing prefers the name, so an item stored as 142 would
    // be saved as "Bottle" next time.
    EXPECT_EQ(written["Storage"][0].dump(), R"({"Durabilty":1.0,"Type":"Bottle","Count":3})");
    EXPECT_EQ(written["Storage"][2]["Type"], 35);
    // A misspelled name has no number that could be kept, so unlike the unknown 35 it makes the
    // whole record unreadable.
    EXPECT_THROW(LoadPlayer(R"({"Inventory": {"Storage": [{"Type": "Bottel"}]}})"), CorruptedRecord);
}

// Character and world are required, though empty objects will do: their members then take
// defaults, and a missing slot number loads as 0. A null character is treated like a missing one.
TEST(SlotSave, ASlotWithoutItsCharacterOrWorldIsUnreadable)
{
    const std::string world = R"("World": {"Time": 400})";
    EXPECT_THROW(Load("{" + world + "}"), CorruptedRecord);
    EXPECT_THROW(Load(R"({"Player": null, )" + world + "}"), CorruptedRecord);
    EXPECT_THROW(Load(R"({"Player": {}, "Slot": 1})"), CorruptedRecord);
    const auto slot = Load(R"({"Player": {}, )" + world + "}");
    EXPECT_EQ(slot->Slot(), 0);
    EXPECT_EQ(slot->World->Time().Value(), 400);
    // No JSON is read here, so it is FromDTO itself that must refuse a transfer object with
    // neither part set.
    EXPECT_THROW((void)SlotSave().FromDTO(std::make_shared<SlotSave::DataTransferObject>()), CorruptedRecord);
}

// Loading must not hand over objects that the old slot still uses, or a change in the loaded game
// would reach listeners of the old one.
TEST(SlotSave, LoadingBuildsNewObjectsAndLeavesTheStoredCharactersEventsBehind)
{
    SlotSave slot(1, std::make_shared<Player>(), std::make_shared<Gameplay::World>());
    // Page is set away from its starting value so that a copied Events object would be noticed:
    // the loaded character has to show -1, not 4.
    slot.Player->Events->Page.Set(4);
    slot.Player->Events->Type = static_cast<GameData::EventSO::EventType>(0);
    slot.Player->Money.Set(70);
    Engine::Lifetime listener;
    int heard = 0;
    // Subscribing delivers the current value at once. Skip(1) drops that call, so heard counts
    // later changes alone.
    slot.Player->Money.Skip(1).Subscribe(listener, [&] { ++heard; });

    const auto loaded = std::static_pointer_cast<SlotSave>(slot.FromDTO(slot.ToDTO()));
    EXPECT_NE(loaded->Player, slot.Player);
    EXPECT_EQ(loaded->Player->Money.Value(), 70);
    EXPECT_EQ(loaded->Player->Events->Page.Value(), -1);
    // Had the two characters shared the Money object, this would raise heard to 1.
    loaded->Player->Money.Set(80);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(slot.Slot(), 1);
}

TEST(SlotSave, ScoresMoneyAndDaysWeightedByDifficulty)
{
    using Difficulty = GameData::DifficultySO::Difficulty;
    struct Case
    {
        int money;
        int difficulty;
        int day;
        int score;
    };
    // The figures fit money divided by 100 and cut toward zero, plus days times 3, 4 or 4.5 for
    // Easy, Normal and Hard. So 250 on Hard at day 10 gives 2 + 45 = 47, and -150 on Easy at day 1
    // gives -1 + 3 = 2. Difficulty -4 scores like Easy and 9 like Hard, and a sum too large for
    // int stops at its maximum.
    const std::vector<Case> cases {
        {250, static_cast<int>(Difficulty::Hard), 10, 47},
        {250, static_cast<int>(Difficulty::Easy), 10, 32},
        {250, static_cast<int>(Difficulty::Normal), 10, 42},
        {99, 0, 1, 3},
        {-150, 0, 1, 2},
        {0, -4, 2, 6},
        {0, 9, 2, 9},
        {std::numeric_limits<int>::max(), 2, std::numeric_limits<int>::max(),
            std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        // A slot built without arguments already has a character and a world, so both can be set
        // directly.
        SlotSave slot;
        slot.Player->Money.Set(c.money);
        slot.Player->Difficulty = static_cast<Difficulty>(c.difficulty);
        slot.World->DayNumber.Set(c.day);
        EXPECT_EQ(slot.GetScore(), c.score) << c.money << " " << c.difficulty << " " << c.day;
    }
}

TEST(Player, TheReputationTaxIsWholeBelowTheCeilingAndNothingAtIt)
{
    Player player;
    GameData::ReputationSO general;
    general.Max = 1000;
    auto& reputation = *player.Reputations.at(Player::ReputationType::General);
    // The tax does not shrink as reputation grows: 999 of 1000 still gives 1, and reaching 1000
    // drops it to 0.
    for (const auto& [value, tax] : std::vector<std::pair<int, float>> {{0, 1}, {999, 1}, {1000, 0}}) {
        reputation.Set(value);
        EXPECT_EQ(player.GetReputationTax(general), tax) << value;
    }
    // The reputation still holds 1000 from the last round, which is above a ceiling of 0. The
    // expected tax is nevertheless 1, so a zero ceiling is a case of its own and must not end in a
    // division by zero.
    general.Max = 0;
    EXPECT_EQ(player.GetReputationTax(general), 1.0F);
}

} // namespace
} // namespace tamzo::Save::Tests
