import QtQuick
import Doorstep
import Doorstep.Engine

// A short line over a street game that says what to do, with an arrow when the way lies to a side.
Rectangle {
    id: chip
    property string caption
    // -1 points left, 1 right, 0 no arrow.
    property int arrow: 0
    readonly property real arrowRoom: arrow !== 0 ? 22 : 0
    implicitWidth: label.implicitWidth + 24 + arrowRoom
    height: Math.max(32, label.height + 12)
    radius: 16
    color: Qt.rgba(0.17, 0.16, 0.2, 0.82)

    Label {
        visible: chip.arrow < 0
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        text: "←"
        font: Theme.buttonFont
        color: Theme.fillWarn
        wrap: false
    }
    Label {
        id: label
        x: 12 + (chip.arrow < 0 ? chip.arrowRoom : 0)
        width: chip.width - 24 - chip.arrowRoom
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Qt.AlignHCenter
        caption: chip.caption
        font: Theme.smallFont
        color: Theme.white
    }
    Label {
        visible: chip.arrow > 0
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: "→"
        font: Theme.buttonFont
        color: Theme.fillWarn
        wrap: false
    }
}
