import QtQuick
import Doorstep
import Doorstep.Engine

// The top line of the phone's screen: the battery gauge and its percentage.
Rectangle {
    id: bar
    readonly property alias percentLabel: percent
    readonly property alias gauge: gauge
    // "Table/key" of what the screen shows now.
    property string title
    height: 22
    color: "#DDE6EA"

    Label {
        objectName: "phone.title"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.right: percent.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        caption: bar.title
        font: Theme.captionFont
        color: Theme.ink
        wrap: false
        fit: true
    }
    Label {
        id: percent
        objectName: "phone.battery"
        anchors.right: cell.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        font: Theme.captionFont
        color: Theme.ink
        wrap: false
    }
    Rectangle {
        id: cell
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 12
        radius: 3
        color: "transparent"
        border.color: Theme.ink
        border.width: 1.5
        FilledImage {
            id: gauge
            x: 2
            y: 2
            width: parent.width - 4
            height: parent.height - 4
            Rectangle {
                width: parent.width * parent.fillAmount
                height: parent.height
                radius: 1.5
                color: parent.fillAmount > 0.2 ? Theme.green : Theme.red
            }
        }
    }
}
