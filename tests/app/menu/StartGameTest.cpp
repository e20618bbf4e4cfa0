/*
 * Runs the start-game menu logic on content loaded from the content root, with fake ads, a silent
 * audio output and a test saves manager. The fixture hands the collaborators to StartGame in
 * SetUp. A test then fills slots with Hold, calls SetNewGame and LoadGame, and reads the outcome
 * from the saves manager and the list of adverts shown. Saves, scenes, transition and ads belong
 * to the fixture, so a second StartGame can be wired to the same state.
 */
#include "app/menu/StartGame.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "game/model/config/ContentAssets.h"
#include "tests/app/Managers.h"
#include "tests/app/ads/FakeAds.h"

#include <gtest/gtest.h>

using namespace tamzo;

namespace {
struct StartGameTest : ::testing::Test
{
    Engine::FrameLoop loop;
    // Declared right after the loop, so it is in force while the later members are built and ends
    // before the loop is destroyed.
    Engine::FrameLoop::Scope current {loop};
    Tests::Managers managers;
    std::shared_ptr<Tests::FakeAds> ads = std::make_shared<Tests::FakeAds>();
    std::shared_ptr<const GameData::ContentLibrary> content
        = GameData::ContentLibrary::Load(Engine::Paths::ContentRoot());
    UI::CircleTransition transition;
    SceneManagment::SceneSO gameScene;
    SceneManagment::ScenesLoader scenes;
    Gameplay::StartGame startGame;

    void TearDown() override { Engine::Log::SetQuiet(false); }
    void SetUp() override
    {
        // Without the string tables every label reads as a missing string.
        Engine::Log::SetQuiet(true);
        // A fixed seed makes draws from the shared generator repeat from run to run.
        Engine::Random::Shared().Seed(11);
        gameScene.SetName(QStringLiteral("Game"));
        scenes.AddScene(&gameScene);
        // Both initializations are answered before StartGame receives its managers, so the tests
        // need not complete them later.
        ads->Initialization.SetResult(true, "");
        managers.saves->Initialization.SetResult(true, "");
        startGame._saveManager.Set(managers.saves);
        startGame._circleTransition.Set(&transition);
        startGame._scenesLoader.Set(&scenes);
        startGame._adManager.Set(std::make_shared<Ads::AdManager>(ads));
        startGame._audio.Set(std::make_shared<Engine::AudioManager>(Engine::AudioManager::Output::Silent));
        startGame._seasonsDict.Set(content->Shared<GameData::SeasonsDictSO>());
        startGame._difficultysDict.Set(content->Shared<GameData::DifficultysDictSO>());
        startGame._playModesDict.Set(content->Shared<GameData::PlayModesDictSO>());
        startGame._playerStarterSO.Set(content->Shared<GameData::PlayerStarterSO>());
        startGame._content.Set(content);
    }
    // Occupies a slot with a save that has nothing set but its slot number.
    void Hold(int slot)
    {
        auto save = std::make_shared<Save::SlotSave>();
        save->SetSlot(slot);
        managers.saves->AddGame(save);
    }
};
} // namespace

TEST_F(StartGameTest, MakesTheNewGameInTheLowestFreeSlotOnceHoweverOftenStartIsPressed)
{
    Hold(0);
    Hold(2);
    startGame.SetNewGame();
    // Slots 0 and 2 are held, so the lowest free one is 1.
    EXPECT_EQ(managers.saves->ActiveGameIndex, 1);
    startGame.SwitchDifficulty(1);
    EXPECT_EQ(startGame.CurrentDifficulty(), GameData::DifficultySO::Difficulty::Hard);

    startGame.LoadGame();
    startGame.LoadGame();
    ASSERT_EQ(managers.saves->Games().size(), 3U) << "a second press on the way adds nothing";
    EXPECT_EQ(ads->shown, std::vector<std::string> {"GameUponLoad"});
    const auto game = std::dynamic_pointer_cast<Save::SlotSave>(managers.saves->ActiveGame());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Slot(), 1);
    const auto& hard = content->Get<GameData::DifficultysDictSO>().Difficultys.at(
        GameData::DifficultySO::Difficulty::Hard);
    EXPECT_EQ(game->Player->Money.Value(), hard.StartMoney);
    EXPECT_EQ(game->World->Season.Value(), hard.StartSeasonType);
    ASSERT_EQ(game->World->Weathers.Items().size(), 4U);
    EXPECT_EQ(game->World->Weathers.Items().front(), GameData::WeatherSO::WeatherType::Sunny);
    EXPECT_EQ(game->World->DayNumber.Value(), 1);
    EXPECT_EQ(game->World->Time().Value(), 360);
}

TEST_F(StartGameTest, TheFirstGameComesWithoutAnAdvertAndAFullListGetsNoFifth)
{
    startGame.SetNewGame();
    EXPECT_EQ(managers.saves->ActiveGameIndex, 0);
    startGame.LoadGame();
    // No save existed before this game. In the test above two were held, and there the same call
    // showed an advert.
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_EQ(managers.saves->Games().size(), 1U);

    // A fresh object is needed: the first has already loaded its game, and a repeated LoadGame
    // adds nothing anyway. With a new one, the number of saves is what refuses the game.
    Gameplay::StartGame another;
    another._saveManager.Set(managers.saves);
    another._circleTransition.Set(&transition);
    another._scenesLoader.Set(&scenes);
    another._adManager.Set(std::make_shared<Ads::AdManager>(ads));
    another._difficultysDict.Set(content->Shared<GameData::DifficultysDictSO>());
    another._playerStarterSO.Set(content->Shared<GameData::PlayerStarterSO>());
    Hold(1);
    Hold(2);
    Hold(3);
    // The first game took slot 0 and slots 1 to 3 are held, so the list is at four before this
    // call.
    another.LoadGame();
    EXPECT_EQ(managers.saves->Games().size(), 4U);
}
