/*
 * Drives a ScenesLoader, declared in QML as an application would declare it, through loading,
 * unloading, preparing and misuse. The fixture writes two tiny scene files, builds a window whose
 * loader lists them, and finds loaded scenes by object name. Loading finishes inside the call
 * because the scenes are local files, while unloading needs the event loop, so tests wait only
 * after the latter. Warnings from the QML engine are collected and printed when a check fails.
 */
#include "framework/scenes/ScenesLoader.h"
#include "engine/core/Log.h"
#include "tests/support/QmlScene.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tamzo;
using SceneManagment::ScenesLoader;
using State = ScenesLoader::LoadingState;

namespace {
// If the QML fails to load, root and loader stay null and the constructor cannot stop the test.
// Tests that use this loader therefore begin by asserting it, with the QML warnings as the
// message.
struct Loader : ::testing::Test
{
    Loader()
    {
        folder.Write("Menu.qml", "import QtQuick\nItem { objectName: \"menuRoot\" }\n");
        folder.Write("Game.qml", "import QtQuick\nItem { objectName: \"gameRoot\" }\n");
        // Turns a file in the temporary folder into a file URL, the form in which the scene list
        // refers to its scenes.
        const auto url = [this](const char* name) {
            return QUrl::fromLocalFile(QString::fromStdString((folder / name).string())).toString();
        };
        root = scene.Load(QString(R"(
import QtQuick
import Doorstep.Framework
Item {
    id: window
    ScenesLoader {
        objectName: "loader"
        host: window
        scenes: [
            SceneSO { name: "Menu"; reference: "%1" },
            SceneSO { name: "Game"; reference: "%2" }
        ]
    }
})")
                              .arg(url("Menu.qml"), url("Game.qml"))
                              .toUtf8());
        loader = root != nullptr ? scene.Find<ScenesLoader>("loader") : nullptr;
    }

    // Looks under the window by objectName. Null means the scene is not there, whether it was
    // never loaded or has already been destroyed.
    QObject* Scene(const char* name) const { return root->findChild<QObject*>(name); }

    // Declared before the QML scene, so the files outlive the engine that reads them.
    Tests::TempFolder folder;
    Tests::QmlScene scene;
    QObject* root = nullptr;
    ScenesLoader* loader = nullptr;
};
} // namespace

TEST_F(Loader, LoadsAndUnloadsScenesBesideEachOther)
{
    ASSERT_NE(loader, nullptr) << scene.Warnings();
    EXPECT_EQ(loader->GetSceneLoadingState("Game"), State::Unloaded);
    int loads = 0;
    loader->LoadScene(
        QStringLiteral("Menu"), [&] { ++loads; }, true);
    // The scenes are files the program can read at once, so the load completes within the call.
    EXPECT_EQ(loads, 1);
    ASSERT_EQ(loader->GetSceneLoadingState("Menu"), State::Loaded);
    EXPECT_EQ(loader->ActiveScene(), Scene("menuRoot"));

    // The menu starts a game: load "Game", then unload "Menu".
    bool menuGone = false;
    // The unload is asked for from inside the load's own callback, so for a moment both scenes
    // exist and the loader must accept a new request while finishing another.
    loader->LoadScene(
        QStringLiteral("Game"),
        [&] {
            ++loads;
            loader->UnloadScene(QStringLiteral("Menu"), [&] { menuGone = true; });
        },
        true);
    loader->LoadScene(
        QStringLiteral("Game"), [&] { ++loads; }, true); // already loaded: ignored
    // Unloading ends on the event loop, and the ignored request would have had time to call back
    // by then as well. The count of 2 is one load for each scene; a third would mean the repeated
    // request was served.
    ASSERT_TRUE(Tests::QmlScene::WaitUntil([&] { return menuGone; }));
    Tests::QmlScene::Settle();
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(menuGone);
    EXPECT_EQ(loader->GetSceneLoadingState("Menu"), State::Unloaded);
    EXPECT_EQ(Scene("menuRoot"), nullptr);
    ASSERT_NE(Scene("gameRoot"), nullptr);
    EXPECT_EQ(loader->ActiveScene(), Scene("gameRoot"));
    EXPECT_EQ(qobject_cast<QQuickItem*>(Scene("gameRoot"))->parentItem(), root);
    EXPECT_TRUE(scene.Warnings().empty()) << scene.Warnings();
}

TEST_F(Loader, APreparedSceneStillLoadsWithinTheCallWhetherItsCompilingHasEndedOrNot)
{
    ASSERT_NE(loader, nullptr) << scene.Warnings();
    int loads = 0;
    // Loaded at once: the load finishes what the preparation began.
    loader->PrepareScene(QStringLiteral("Menu"));
    loader->LoadScene(
        QStringLiteral("Menu"), [&] { ++loads; }, false);
    EXPECT_EQ(loads, 1);
    EXPECT_NE(Scene("menuRoot"), nullptr);

    loader->PrepareScene(QStringLiteral("Game"));
    // A reference into the loader's own entry, so the later checks of Prepared see its current
    // state, not a copy from this moment.
    auto& game = loader->GetSceneDataByName("Game");
    ASSERT_NE(game.Prepared, nullptr);
    // The first half loads right after preparing; this half waits until compiling has ended, so
    // both ways into LoadScene are covered.
    ASSERT_TRUE(Tests::QmlScene::WaitUntil([&] { return game.Prepared->isReady(); }));
    loader->LoadScene(
        QStringLiteral("Game"), [&] { ++loads; }, true);
    EXPECT_EQ(loads, 2);
    EXPECT_NE(Scene("gameRoot"), nullptr);
    // Once loaded, the scene lets its preparation go and is not prepared again.
    Tests::QmlScene::Settle();
    EXPECT_EQ(game.Prepared, nullptr);
    loader->PrepareScene(QStringLiteral("Game"));
    EXPECT_EQ(game.Prepared, nullptr);
    EXPECT_TRUE(scene.Warnings().empty()) << scene.Warnings();
}

TEST_F(Loader, TheSceneItNamesToPrepareBeginsCompilingAsTheLoaderIsMade)
{
    const auto url = [this](const char* name) {
        return QUrl::fromLocalFile(QString::fromStdString((folder / name).string())).toString();
    };
    const QString list = QString(R"(scenes: [
            SceneSO { name: "Menu"; reference: "%1" },
            SceneSO { name: "Game"; reference: "%2" }
        ])")
                             .arg(url("Menu.qml"), url("Game.qml"));
    const QString prepared = QStringLiteral(R"(preparedScene: "Game")");
    // The property may come before or after the list that holds its scene.
    for (const auto& body : {prepared + '\n' + list, list + '\n' + prepared}) {
        const QString text = "import QtQuick\nimport Doorstep.Framework\n"
                             "Item { ScenesLoader { objectName: \"loader\"\n"
            + body + "\n} }\n";
        Tests::QmlScene made;
        ASSERT_NE(made.Load(text.toUtf8()), nullptr) << made.Warnings();
        auto* fresh = made.Find<ScenesLoader>("loader");
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh->GetSceneDataByName("Game").Prepared, nullptr) << body.toStdString();
        EXPECT_EQ(fresh->GetSceneDataByName("Menu").Prepared, nullptr);
        // Preparing only compiles: the scene still counts as unloaded and nothing has been created
        // from it.
        EXPECT_EQ(fresh->GetSceneLoadingState("Game"), State::Unloaded);
    }
}

TEST_F(Loader, IgnoresRequestsThatDoNotFitTheState)
{
    ASSERT_NE(loader, nullptr) << scene.Warnings();
    bool called = false;
    loader->UnloadScene(QStringLiteral("Menu"), [&] { called = true; }); // not loaded
    Tests::QmlScene::Settle();
    EXPECT_FALSE(called);

    QObject handle;
    // Marks the entry as loaded without running any QML. A plain QObject will do, since only its
    // address is compared.
    loader->SetAsLoaded("Menu", &handle);
    QObject other;
    loader->SetAsLoaded("Menu", &other);
    EXPECT_EQ(loader->GetSceneDataByName("Menu").Scene, &handle) << "a loaded entry keeps its handle";
    loader->LoadScene(
        QStringLiteral("Menu"), [&] { called = true; }, true);
    // The flag is still false from the unload above, so a callback from either ignored request
    // would be caught.
    EXPECT_FALSE(called);

    EXPECT_THROW(loader->GetSceneDataByName("Nowhere"), std::out_of_range);
    Engine::Log::SetQuiet(true);
    std::vector<std::string> errors;
    auto sink
        = Engine::Log::AddSink([&](Engine::LogLevel, std::string_view line) { errors.emplace_back(line); });
    // Called by name through the meta-object, the way QML reaches it. Here an unknown name ends in
    // one log line, whereas GetSceneDataByName throws to its C++ caller.
    QMetaObject::invokeMethod(
        loader, "LoadScene", Q_ARG(QString, "Nowhere"), Q_ARG(QJSValue, QJSValue()), Q_ARG(bool, true));
    Engine::Log::SetQuiet(false);
    EXPECT_EQ(errors, std::vector<std::string> {"ScenesLoader: no scene named \"Nowhere\""});
}
