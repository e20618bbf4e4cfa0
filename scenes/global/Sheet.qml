import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// A panel over a veil, hidden until its animator opens it: it fades in while the sheet grows from the
// middle, in a fifth of a second, and goes back the same way. A touch on the veil or the close button
// asks to close it.
Item {
    id: sheet
    // The panel's name for scenarios: its close button is "<name>.close".
    property string name
    property alias caption: panel.caption
    property alias text: panel.text
    property alias color: panel.color
    property alias panelHeight: panel.height
    property alias closable: panel.closable
    property real panelWidth: Math.min(width - 24, 400)
    default property alias content: panel.content
    readonly property alias body: panel.body
    readonly property alias animator: motion.animator
    // Opens and closes on real time: for a panel that stops the game's time (the pause menu).
    property bool ignoreTimeScale: false
    signal closeRequested()
    visible: false

    Scrim { id: scrim; onPointerClickEvent: sheet.closeRequested() }
    Panel {
        id: panel
        objectName: sheet.name
        anchors.centerIn: parent
        width: sheet.panelWidth
        transformOrigin: Item.Center
        onCloseRequested: sheet.closeRequested()
    }
    PanelMotion {
        id: motion
        panel: sheet
        card: panel
        blocker: scrim
        startScale: 0.9
        ignoreTimeScale: sheet.ignoreTimeScale
    }
}
