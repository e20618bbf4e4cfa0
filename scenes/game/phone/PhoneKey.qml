import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework

// The key below the phone: back to the menu, and from the menu the phone goes off.
ButtonEventTrigger {
    id: key
    implicitWidth: 120
    implicitHeight: 52

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: key.pressed ? "#1E1D24" : Theme.ink
        border.color: Qt.rgba(1, 1, 1, 0.16)
        border.width: 2
        scale: key.pressed ? 0.95 : 1
        Row {
            anchors.centerIn: parent
            spacing: 6
            Icon { width: 22; height: 22; kind: "ui"; name: "back"; anchors.verticalCenter: parent.verticalCenter }
            Label { caption: "Phone/back"; font: Theme.buttonFont; color: Theme.white; wrap: false; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
