import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI

// A line of the travel card: a picture, a bar that the walk fills or drains, and what it costs.
Item {
    id: line
    property string icon
    property string iconKind: "ui"
    property string cost
    property color costColor: Theme.muted
    readonly property alias drawer: drawer
    implicitHeight: 26

    Icon {
        id: picture
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        kind: line.iconKind
        name: line.icon
    }
    Label {
        id: price
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        horizontalAlignment: Qt.AlignRight
        caption: line.cost
        font: Theme.smallFont
        color: line.costColor
        wrap: false
        fit: true
    }
    Rectangle {
        id: track
        anchors.left: picture.right
        anchors.leftMargin: 10
        anchors.right: price.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        height: 10
        radius: height / 2
        color: Theme.well
    }
    UILine {
        id: bar
        objectName: line.objectName !== "" ? line.objectName + ".bar" : ""
        anchors.centerIn: track
        width: track.width - track.height
        height: track.height * 2
        endRatio: 0
    }
    UILineDrawer { id: drawer; ulLine: bar; drawType: UILineDrawer.Line }
}
