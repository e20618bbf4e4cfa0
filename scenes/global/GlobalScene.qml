import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.App

// The scene that lives as long as the game: the scene being played (the menu or the game) and, above
// it, what every scene shares: the settings, the transitions and the application's switches.
GlobalLifetimeScope {
    id: global
    // A scene to show instead of the menu (a test scene); empty for the game itself.
    property url startScene
    components: [scenesLoader, applicationBehaviour, settingsPanel.settings, circle.transition, fade.transition]

    ScenesLoader {
        id: scenesLoader
        host: sceneArea
        scenes: [
            SceneSO { name: "Menu"; reference: "qrc:/qt/qml/Doorstep/menu/MenuScene.qml" },
            SceneSO { name: "Game"; reference: "qrc:/qt/qml/Doorstep/game/GameScene.qml" }
        ]
    }
    ApplicationBehaviour { id: applicationBehaviour }
    SaveSettingsOnExit {}
    GameReady { initializables: [settingsPanel.settings] }

    Item {
        id: sceneArea
        anchors.fill: parent
    }
    Loader {
        anchors.fill: parent
        active: global.startScene.toString() !== ""
        source: global.startScene
    }

    SettingsPanel { id: settingsPanel; anchors.fill: parent; z: 50 }
    FadeVeil { id: fade; anchors.fill: parent; z: 90 }
    CircleWipe { id: circle; anchors.fill: parent; z: 100 }

    Component.onCompleted: if (global.startScene.toString() === "") scenesLoader.LoadScene("Menu")
}
