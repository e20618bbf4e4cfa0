/*
 * Checks the lookups between enum values, their names and their numbers, and pins the numbers of
 * chosen enumerators. The lookups work from the values that are declared, so a number in a gap is
 * refused although a cast to the enum would accept it. The last test covers the table that leads
 * from an event's district requirement to a district.
 */
#include "game/model/config/Enums.h"
#include "game/model/config/AchievementSO.h"
#include "game/model/config/DestinationSO.h"
#include "game/model/config/EventSO.h"
#include "game/model/config/ItemSO.h"
#include "game/model/config/PlayerEffectSO.h"

#include <gtest/gtest.h>

#include <set>

namespace tamzo::GameData {
namespace {

// Takes every declared value to its name and its number and back, so a value that lacks a name or
// shares one with another shows up here.
TEST(Enums, ItemTypesWalkTheDeclaredValuesWithTheirGaps)
{
    const auto& values = Enums::Values<ItemSO::ItemType>();
    ASSERT_EQ(values.size(), 104u);
    std::set<int> numbers;
    for (const auto value : values) {
        numbers.insert(static_cast<int>(value));
        const auto name = Enums::Name(value);
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(Enums::FromName<ItemSO::ItemType>(name), value);
        EXPECT_EQ(Enums::FromNumber<ItemSO::ItemType>(static_cast<int>(value)), value);
    }
    // A set drops repeats, so 104 entries prove that no two values share a number. It is also
    // sorted, which makes the last entry the largest number.
    EXPECT_EQ(numbers.size(), 104u);
    EXPECT_EQ(*numbers.rbegin(), 154);
    for (const int gap : {35, 49, 57, 58, 78, 100, 109, 114, 115, 124, 135, 141}) {
        EXPECT_FALSE(Enums::FromNumber<ItemSO::ItemType>(gap)) << gap;
        EXPECT_FALSE(Enums::IsDeclared(static_cast<ItemSO::ItemType>(gap))) << gap;
    }
}

// A stored number such as "142" is read back by its value, so renumbering an enumerator would
// change what existing data means.
TEST(Enums, NumbersThatCallersRelyOn)
{
    EXPECT_EQ(static_cast<int>(ItemSO::ItemType::Knife), 2);
    EXPECT_EQ(static_cast<int>(ItemSO::ItemType::Sweatshirt), 34);
    EXPECT_EQ(static_cast<int>(ItemSO::ItemType::Coffie), 48);
    EXPECT_EQ(static_cast<int>(ItemSO::ItemType::DistrictRing), 77);
    EXPECT_EQ(static_cast<int>(ItemSO::ItemType::Heater), 113);
    EXPECT_EQ(static_cast<int>(ItemSO::ItemType::QuestBrassKnuckles), 123);
    EXPECT_EQ(static_cast<int>(ItemSO::ItemType::PovertyAmulet), 140);
    EXPECT_EQ(static_cast<int>(ItemSO::ItemType::Bottle), 142);
    EXPECT_EQ(static_cast<int>(ItemSO::InfoType::PovertyAmulet), 32);
    EXPECT_EQ(static_cast<int>(PlayerEffectSO::EffectType::AdrenalineReload), 12);
    // There are 11 values although one of them is number 12, so the count must not be used as an
    // upper limit.
    EXPECT_EQ(Enums::Values<PlayerEffectSO::EffectType>().size(), 11u);
    EXPECT_EQ(static_cast<int>(DestinationSO::DestinationType::Entrance), 25);
    EXPECT_EQ(Enums::Values<DestinationSO::DestinationType>().size(), 26u);
    EXPECT_EQ(static_cast<int>(AchievementSO::Achviment::FindStrangeNote), 14);
}

TEST(Enums, StoredNamesReadBackFromANameOrANumber)
{
    EXPECT_EQ(Enums::Name(ItemSO::ItemType::Bottle), "Bottle");
    EXPECT_EQ(Enums::Name(AchievementSO::Achviment::Life5Days), "Life5Days");
    EXPECT_EQ(Enums::FromNameOrNumber<ItemSO::ItemType>("Bottle"), ItemSO::ItemType::Bottle);
    EXPECT_EQ(Enums::FromNameOrNumber<ItemSO::ItemType>("142"), ItemSO::ItemType::Bottle);
    EXPECT_EQ(Enums::FromNameOrNumber<AchievementSO::Achviment>("0"), AchievementSO::Achviment::Life5Days);
    // The whole text has to match: another case, a trailing space or a qualified name is refused.
    // 35 is a gap in the numbering, and 99999999999 is too large for a 32-bit int and must not
    // wrap round to some valid item.
    for (const char* bad : {"", "-", "35", "bottle", "Bottle ", "ItemSO::Bottle", "1e2", "99999999999"})
        EXPECT_FALSE(Enums::FromNameOrNumber<ItemSO::ItemType>(bad)) << bad;
    // A value without a name is written as its number, so the text is never empty.
    EXPECT_EQ(Enums::ToText(static_cast<ItemSO::ItemType>(35)), "35");
    EXPECT_EQ(Enums::TypeName<ItemSO::ItemType>(), "ItemType");
}

TEST(Enums, DistrictRequirementsMapToTheDistrictOfTheSameName)
{
    const auto& table = EventSO::DistrictRequiredToDistrict();
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at(EventSO::DistrictRequiredType::Koltsevaya), DistrictSO::DistrictType::Koltsevaya);
    EXPECT_EQ(static_cast<int>(table.at(EventSO::DistrictRequiredType::Koltsevaya)), 1);
    EXPECT_EQ(
        table.at(EventSO::DistrictRequiredType::Ridezizoraviv), DistrictSO::DistrictType::Ridezizoraviv);
    // All stands for no single district and has no row, so callers have to deal with it before
    // they look up a district.
    EXPECT_FALSE(table.contains(EventSO::DistrictRequiredType::All));
}

} // namespace
} // namespace tamzo::GameData
