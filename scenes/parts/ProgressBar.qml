import QtQuick
import Doorstep
import Doorstep.Engine

// A bar that fills from the left: loading, a time limit. Its fill is what code moves.
FilledImage {
    id: bar
    property color color: Theme.fillGood
    property color track: Theme.well
    implicitWidth: 280
    implicitHeight: 14

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: bar.track
        border.color: Theme.wellEdge
        border.width: 1
    }
    Item {
        width: Math.max(bar.fillAmount > 0 ? bar.height : 0, bar.width * bar.fillAmount)
        height: bar.height
        clip: true
        Rectangle {
            width: bar.width
            height: bar.height
            radius: height / 2
            color: bar.color
            Rectangle {
                x: 4
                y: 3
                width: parent.width - 8
                height: 3
                radius: 1.5
                color: Qt.rgba(1, 1, 1, 0.35)
            }
        }
    }
}
