import QtQuick
import Doorstep
import Doorstep.Engine

// A menu panel over a veil: hidden until its component opens it. A touch on the veil or the close
// button asks to close it.
Item {
    id: sheet
    property alias caption: panel.caption
    property alias text: panel.text
    property alias color: panel.color
    property alias panelHeight: panel.height
    default property alias content: panel.content
    readonly property alias body: panel.body
    signal closeRequested()
    visible: false

    Scrim { onPointerClickEvent: sheet.closeRequested() }
    Panel {
        id: panel
        objectName: sheet.objectName
        anchors.centerIn: parent
        width: Math.min(parent.width - 24, 400)
        onCloseRequested: sheet.closeRequested()
    }
}
