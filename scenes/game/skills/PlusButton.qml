import QtQuick
import Doorstep
import Doorstep.Framework

// A round green button with a plus: spends something on what it stands beside.
ButtonEventTrigger {
    id: button
    implicitWidth: Theme.target
    implicitHeight: Theme.target

    Rectangle {
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 20
        color: button.pressed ? Theme.pressedOf(Theme.green) : Theme.green
        border.color: Theme.edgeOf(Theme.green)
        border.width: 2
        scale: button.pressed ? 0.92 : 1
        Repeater {
            model: [0, 90]
            Rectangle {
                required property var modelData
                anchors.centerIn: parent
                width: 18
                height: 4
                radius: 2
                rotation: modelData
                color: Theme.white
            }
        }
    }
}
