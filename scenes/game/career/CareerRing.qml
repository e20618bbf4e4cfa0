import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI

// One progress line of a career screen: what it counts, how far it is, and a bar that fills.
Column {
    id: ring
    property string caption
    property string text
    property real amount: 0
    property color color: Theme.fillGood
    spacing: 4
    Item {
        width: parent.width
        height: Math.max(name.implicitHeight, value.implicitHeight)
        Label {
            id: name
            visible: ring.caption !== ""
            width: parent.width - value.implicitWidth - 8
            caption: ring.caption
            font: Theme.smallFont
            color: Theme.muted
        }
        Label {
            id: value
            objectName: ring.objectName !== "" ? ring.objectName + ".text" : ""
            anchors.right: parent.right
            width: ring.caption !== "" ? implicitWidth : parent.width
            text: ring.text
            font: Theme.captionFont
            color: Theme.ink
            wrap: ring.caption === ""
            horizontalAlignment: ring.caption !== "" ? Qt.AlignRight : Qt.AlignLeft
        }
    }
    Item {
        width: parent.width
        height: 12
        Rectangle {
            id: track
            anchors.fill: parent
            radius: height / 2
            color: Theme.well
            border.color: Theme.wellEdge
            border.width: 1
        }
        // A round-capped line reaches half its width past its end points.
        UILine {
            id: fill
            anchors.centerIn: track
            width: track.width - track.height
            height: track.height * 2
            endRatio: 0
        }
        UILineDrawer { id: fillDrawer; ulLine: fill; drawType: UILineDrawer.Line }
        UIProgress {
            lineDrawer: fillDrawer
            colorArray: [ring.color, ring.color]
            progress: Math.max(0, Math.min(1, ring.amount))
        }
    }
}
