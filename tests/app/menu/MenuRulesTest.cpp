/*
 * Checks three rules with fixed inputs: how a player's name is shortened, which colour a place in
 * the ranking gets, and whether a save fits the content. The save checks load the real content
 * folder and stop at once if it has errors, since their expected texts depend on its items.
 */
#include "app/menu/PlayerName.h"
#include "app/menu/PlayerScore.h"
#include "app/menu/SlotContentCheck.h"
#include "engine/core/Paths.h"
#include "game/model/config/ContentAssets.h"

#include <gtest/gtest.h>

using namespace tamzo;

TEST(PlayerName, ShowsAnyNameOnOneLineAsTypedAndCutsALongOneByWhatAReaderCounts)
{
    // The line break becomes a space and the tab at the end goes. Length counts characters, not
    // bytes: the long Cyrillic name is cut after 32 characters, which take 60 bytes in UTF-8.
    const std::vector<std::pair<std::string, std::string>> cases {
        {"Ann Lee", "Ann Lee"},
        {"<b>Bold</b> <#f00>red", "<b>Bold</b> <#f00>red"},
        {"Вера\nЛасточкина\t", "Вера Ласточкина"},
        {"", ""},
        {std::string(40, 'a'), std::string(32, 'a') + "…"},
        {"Женщина с очень длинной фамилией Ласточкина-Скворцова", "Женщина с очень длинной фамилией…"},
        // Emoji with a skin tone are one character to a reader, two code points to the text.
        {"👋🏽👋🏽👋🏽", "👋🏽👋🏽👋🏽"},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(App::PlayerName::Shown(name).toStdString(), shown);
    // The ellipsis comes on top of the limit, hence the one added.
    EXPECT_EQ(App::PlayerName::Shown(std::string(200, 'x')).size(), App::PlayerName::MAX_SHOWN + 1);
}

TEST(PlayerScore, ColoursEachPlaceByItsRange)
{
    GameData::PlayerScoreSO config;
    config.Top3Colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    config.TopTenColors = {0.5F, 0.5F, 0.5F, 1};
    config.TopHundredColors = {0.2F, 0.2F, 0.2F, 1};
    config.StandartColor = {0, 0, 0, 1};
    // The places sit on both sides of each border: 3 and 4, 10 and 11, 100 and 101. Place 1 takes
    // the first of the top three colours and place 3 the third; 0 and below fall to
    // `StandartColor`.
    const std::vector<std::pair<int, QColor>> cases {{1, QColor::fromRgbF(1, 0, 0)},
        {3, QColor::fromRgbF(0, 0, 1)}, {4, QColor::fromRgbF(0.5F, 0.5F, 0.5F)},
        {10, QColor::fromRgbF(0.5F, 0.5F, 0.5F)}, {11, QColor::fromRgbF(0.2F, 0.2F, 0.2F)},
        {100, QColor::fromRgbF(0.2F, 0.2F, 0.2F)}, {101, QColor::fromRgbF(0, 0, 0)},
        {0, QColor::fromRgbF(0, 0, 0)}, {-4, QColor::fromRgbF(0, 0, 0)}};
    for (const auto& [place, color] : cases)
        EXPECT_EQ(UI::PlayerScore::ColorOfPlace(config, place), color) << "place " << place;
}

TEST(SlotContentCheck, FindsTheFirstKeyThatNamesNoContentAndPassesANewGame)
{
    const auto content = GameData::ContentLibrary::Load(Engine::Paths::ContentRoot());
    ASSERT_TRUE(content->Errors().empty());
    Save::SlotSave save;
    save.World->Weathers.Add(GameData::WeatherSO::WeatherType::Sunny);
    EXPECT_EQ(App::SlotContentCheck::Problem(save, *content), std::nullopt);

    save.Player->Inventory->Storage.Add(
        std::make_shared<Gameplay::ItemData>(static_cast<GameData::ItemSO::ItemType>(9001), 1.0F, 1));
    EXPECT_EQ(App::SlotContentCheck::Problem(save, *content), "item 9001");
    // The unknown item is still in the bag, so this also shows that the difficulty is reported
    // ahead of the items.
    save.Player->Difficulty = static_cast<GameData::DifficultySO::Difficulty>(7);
    EXPECT_EQ(App::SlotContentCheck::Problem(save, *content), "difficulty 7");
}

TEST(SlotContentCheck, NamesTheBagsStacksOutsideTheirKindsSize)
{
    const auto content = GameData::ContentLibrary::Load(Engine::Paths::ContentRoot());
    ASSERT_TRUE(content->Errors().empty());
    using Type = GameData::ItemSO::ItemType;
    Save::SlotSave save;
    auto& bag = save.Player->Inventory->Storage;
    // Bottles gathered with every bottle-raising accessory worn stack up to 20 + 45 + 30 + 25 + 10.
    bag.Add(std::make_shared<Gameplay::ItemData>(Type::Bottle, 1.0F, 130));
    bag.Add(std::make_shared<Gameplay::ItemData>(Type::Peel, 1.0F, 5));
    bag.Add(std::make_shared<Gameplay::ItemData>(Type::Lavash, 1.0F, 1));
    EXPECT_TRUE(App::SlotContentCheck::OddStacks(save, *content).empty());

    // Three stacks go one over their limit, and the fourth is empty, below the least count of one.
    // The good stacks added before stay in the bag and go unnamed, and the messages follow the
    // order of adding.
    bag.Add(std::make_shared<Gameplay::ItemData>(Type::Bottle, 1.0F, 131));
    bag.Add(std::make_shared<Gameplay::ItemData>(Type::Peel, 1.0F, 6));
    bag.Add(std::make_shared<Gameplay::ItemData>(Type::Lavash, 1.0F, 2));
    bag.Add(std::make_shared<Gameplay::ItemData>(Type::Bandage, 1.0F, 0));
    EXPECT_EQ(App::SlotContentCheck::OddStacks(save, *content),
        (std::vector<std::string> {"131 Bottle in a stack of 130", "6 Peel in a stack of 5",
            "2 Lavash in a stack of 1", "0 Bandage in a stack of 1"}));
}
