import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.App

// The pause menu: the game's time stands still while it is open. From here the player goes on, opens
// the settings or goes back to the menu, the slot saved on the way.
Sheet {
    id: sheet
    name: "pause.panel"
    function open() { pause.Open() }
    readonly property alias pause: pause
    panelWidth: Math.min(width - 48, 340)
    color: Theme.ink
    ignoreTimeScale: true
    caption: "Menu/paused"
    onCloseRequested: pause.Close()

    Pause {
        id: pause
        panelAnimator: sheet.animator
        transitionToMenu: CircleTransitionConfigSO { duration: 0.7; onEndHideObject: false }
    }
    ColumnLayout {
        width: parent.width
        spacing: 12
        TextButton { objectName: "pause.continue"; Layout.fillWidth: true; color: Theme.green; caption: "Menu/resume"; onPointerClickEvent: pause.Close() }
        TextButton { objectName: "pause.settings"; Layout.fillWidth: true; color: Theme.violet; caption: "Menu/settings"; onPointerClickEvent: pause.OpenSettings() }
        TextButton { objectName: "pause.menu"; Layout.fillWidth: true; color: Theme.rust; caption: "Menu/toMenu"; interactable: !pause.leaving; onPointerClickEvent: pause.LoadMenu() }
    }
}
