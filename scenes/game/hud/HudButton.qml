import QtQuick
import Doorstep
import Doorstep.Framework

// A round dark button of the head-up display holding one picture; it sinks a little while pressed.
ButtonEventTrigger {
    id: button
    property string icon
    property string iconKind: "ui"
    property real diameter: 44
    // A mark drawn in place of the picture.
    default property alias mark: face.data
    implicitWidth: Math.max(Theme.targetMinimum, diameter)
    implicitHeight: Math.max(Theme.targetMinimum, diameter)

    Rectangle {
        anchors.centerIn: parent
        width: button.diameter
        height: button.diameter
        radius: width / 2
        color: button.pressed ? "#1E1D24" : Theme.ink
        border.color: Qt.rgba(1, 1, 1, 0.12)
        scale: button.pressed ? 0.92 : 1
        Item { id: face; anchors.fill: parent }
        Icon {
            visible: button.icon !== ""
            anchors.centerIn: parent
            width: button.diameter * 0.56
            height: width
            kind: button.iconKind
            name: button.icon
        }
    }
}
