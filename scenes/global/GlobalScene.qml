import QtQuick
import Doorstep
import Doorstep.App
import Doorstep.Engine
import Doorstep.Game.UI

// The scene that lives as long as the game: it holds the scene being played (the menu or the game) and,
// above it, the services that every scene shares and has injected: the question dialog, the pop-up, the
// centre caption, the loading bar and the loading screen.
GlobalLifetimeScope {
    id: global
    property url startScene
    components: [dialog.action, popup.message, caption.centerText, bar.loading, screen.screen, effects.circle,
        effects.fade, effects.oneShot]

    ButtonSounds {
    }
    Loader {
        id: scene
        objectName: "global.scene"
        anchors.fill: parent
        source: global.startScene
    }
    LoadingBar {
        id: bar
    }
    ConfirmDialog {
        id: dialog
        adaptiveMessage: popup.message
    }
    ScreenEffects {
        id: effects
    }
    CenterCaption {
        id: caption
    }
    MessagePopup {
        id: popup
    }
    LoadingScreen {
        id: screen
    }
}
