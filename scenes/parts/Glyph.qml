import QtQuick
import Doorstep

// A flat mark drawn in any colour: a cross for closing, a tick for done.
Item {
    id: glyph
    property string shape: "close"
    property color color: Theme.white
    property real stroke: Math.max(2.5, width / 7)
    implicitWidth: 16
    implicitHeight: 16

    Repeater {
        model: glyph.shape === "close" ? [45, -45] : []
        Rectangle {
            required property var modelData
            anchors.centerIn: parent
            width: glyph.width * 1.2
            height: glyph.stroke
            radius: height / 2
            rotation: modelData
            color: glyph.color
            antialiasing: true
        }
    }
}
