/*
 * Runs the pause panel against real scene, save and application objects, with preferences in
 * memory and silent audio. Open stops the engine time; LoadMenu then plays the transition, saves
 * the active slot and loads the menu scene, and the time scale is 1 again at the end.
 */
#include "app/bootstrap/Pause.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "framework/save/EncryptionManager.h"
#include "game/model/save/SlotSave.h"
#include "tests/app/Managers.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace tamzo;

TEST(Pause, StopsTheEngineTimeAndGoesBackToTheMenuOnRealTimeSavingTheSlotFirst)
{
    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope current(loop);
    auto preferences = Engine::Preferences::InMemory();
    Engine::Preferences::Scope stored(*preferences);
    Engine::Log::SetQuiet(true);
    Tests::Managers managers;
    managers.ReportAll(false);
    auto save = std::make_shared<Save::SlotSave>();
    save->SetSlot(2);
    managers.saves->AddGame(save);
    // Matches the slot number given to the save, whose record is then looked up under the key
    // `save2`.
    managers.saves->ActiveGameIndex = 2;

    auto audio = std::make_shared<Engine::AudioManager>(Engine::AudioManager::Output::Silent);
    GameBehaviour::ApplicationBehaviour application;
    application._audio.Set(audio);
    ASSERT_TRUE(application.StartIn(nullptr));
    QQuickItem wipe;
    QQuickItem circle;
    UI::CircleTransition transition;
    transition.setProperty("gameObject", QVariant::fromValue(&wipe));
    transition.setProperty("transitionCircle", QVariant::fromValue(&circle));
    UI::CircleTransitionConfigSO config;
    config.Duration = 0.5F;
    SceneManagment::SceneSO menu;
    menu.SetName(QStringLiteral("Menu"));
    SceneManagment::SceneSO game;
    game.SetName(QStringLiteral("Game"));
    SceneManagment::ScenesLoader scenes;
    scenes.AddScene(&menu);
    scenes.AddScene(&game);

    Gameplay::Pause pause;
    pause.setProperty("transitionToMenu", QVariant::fromValue(&config));
    pause._applicationBehaviour.Set(&application);
    pause._circleTransition.Set(&transition);
    pause._scenesLoader.Set(&scenes);
    pause._saveManager.Set(managers.saves);
    pause._audio.Set(audio);

    pause.Open();
    EXPECT_EQ(loop.TimeScale(), 0.0F);
    // Changed after the pause opened, so the 321 read back proves that the record is made on
    // leaving.
    save->Player->Money.Set(321);
    pause.LoadMenu();
    pause.LoadMenu();
    // The wipe is set to 0.5 seconds: after 0.3 it is still going and nothing is saved, after 0.6
    // it is over. The second LoadMenu above comes while the first is under way.
    loop.Advance(0.3);
    EXPECT_FALSE(preferences->HasKey("save2"));
    loop.Advance(0.3);
    ASSERT_TRUE(preferences->HasKey("save2"))
        << "the slot is saved on the way, before the menu can change it";
    const auto record
        = Engine::Json::parse(Save::EncryptionManager::Decrypt(preferences->GetString("save2")));
    EXPECT_EQ(record["Player"]["Money"], 321);
    EXPECT_EQ(loop.TimeScale(), 1.0F);
    EXPECT_EQ(scenes.GetSceneLoadingState(QStringLiteral("Menu")),
        SceneManagment::ScenesLoader::LoadingState::Loaded);
    Engine::Log::SetQuiet(false);
}
