import QtQuick
import Doorstep
import Doorstep.Framework

// A round button with a flat mark, such as a panel's close button. Its touch area is never below 44 dp.
ButtonEventTrigger {
    id: button
    property color color: Qt.darker(Theme.rust, 1.25)
    property string glyph: "close"
    property color glyphColor: Theme.white
    property real diameter: 40
    implicitWidth: Math.max(Theme.targetMinimum, diameter)
    implicitHeight: Math.max(Theme.targetMinimum, diameter)

    Rectangle {
        anchors.centerIn: parent
        width: button.diameter
        height: button.diameter
        radius: width / 2
        color: !button.interactable ? Theme.disabled : button.pressed ? Qt.darker(button.color, 1.2) : button.color
        scale: button.pressed ? 0.92 : 1
        Glyph {
            anchors.centerIn: parent
            width: button.diameter * 0.34
            height: width
            shape: button.glyph
            color: button.glyphColor
        }
    }
}
