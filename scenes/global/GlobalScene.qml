import QtQuick
import Doorstep
import Doorstep.App
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// The scene that lives as long as the game: the scene being played (the menu or the game) and, above
// it, what every scene shares and has injected: the settings, the question dialog, the pop-up, the
// centre caption, the dial, the loading bar and screen, the transitions, the advert card and the application's
// switches.
GlobalLifetimeScope {
    id: global
    // A scene to show instead of the menu (a test scene); empty for the game itself.
    property url startScene
    components: [scenesLoader, applicationBehaviour, settingsPanel.settings, dialog.action, popup.message,
        caption.centerText, bar.loading, screen.screen, effects.circle, effects.fade, effects.oneShot,
        draggable, hold.holdable, dial.chooser]

    ScenesLoader {
        id: scenesLoader
        host: sceneArea
        preparedScene: "Menu"
        scenes: [
            SceneSO { name: "Menu"; reference: "qrc:/qt/qml/Doorstep/menu/MenuScene.qml" },
            SceneSO { name: "Game"; reference: "qrc:/qt/qml/Doorstep/game/GameScene.qml" }
        ]
    }
    ApplicationBehaviour { id: applicationBehaviour }
    // The one drag of the game: what a finger carries follows it, wherever the scene puts it.
    Draggable { id: draggable }
    ButtonSounds {}
    SaveSettingsOnExit {}
    GameReady { initializables: [settingsPanel.settings] }

    Item {
        id: sceneArea
        anchors.fill: parent
    }
    Loader {
        objectName: "global.scene"
        anchors.fill: parent
        active: global.startScene.toString() !== ""
        source: global.startScene
    }

    SettingsPanel { id: settingsPanel; anchors.fill: parent }
    LoadingBar { id: bar }
    ConfirmDialog { id: dialog; adaptiveMessage: popup.message }
    CenterCaption { id: caption }
    DialChooser { id: dial }
    MessagePopup { id: popup }
    HoldRing { id: hold }
    LoadingScreen { id: screen }
    ScreenEffects { id: effects }
    // Adverts come over everything, the transitions included: while one shows, the game stands still.
    AdvertCard { anchors.fill: parent }

    Component.onCompleted: {
        draggable.Initialize(global)
        hold.holdable.Initialize(global)
        dial.chooser.Initialize(global)
        if (global.startScene.toString() === "")
            scenesLoader.LoadScene("Menu")
    }
}
