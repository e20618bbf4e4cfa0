import QtQuick
import Doorstep
import Doorstep.Engine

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
    ProgressBar {
        width: parent.width
        height: 12
        color: ring.color
        fillAmount: Math.max(0, Math.min(1, ring.amount))
    }
}
