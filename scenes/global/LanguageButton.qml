import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework

// A language to choose, written in its own language. The one in use is marked and cannot be chosen
// again; for a moment after a change none can.
ButtonEventTrigger {
    id: button
    property string text
    property bool selected
    implicitHeight: Theme.target
    implicitWidth: 150

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: button.selected ? Theme.violet : button.pressed ? Theme.wellEdge : Theme.well
        border.width: 2
        border.color: button.selected ? Qt.darker(Theme.violet, 1.3) : Theme.wellEdge
        opacity: button.interactable || button.selected ? 1 : 0.55
    }
    Row {
        anchors.centerIn: parent
        spacing: 8
        Glyph {
            visible: button.selected
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            shape: "check"
            color: Theme.white
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            plain: true
            text: button.text
            font: Theme.buttonFont
            color: button.selected ? Theme.white : Theme.ink
            wrap: false
        }
    }
}
