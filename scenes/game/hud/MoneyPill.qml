import QtQuick
import Doorstep
import Doorstep.Engine

// The money on a dark pill, with the preview of a change in a bubble just below it.
Rectangle {
    id: pill
    readonly property alias moneyLabel: money
    readonly property alias previewLabel: preview
    readonly property alias previewBubble: bubble
    implicitHeight: 44
    radius: height / 2
    color: Theme.ink
    border.color: Qt.rgba(1, 1, 1, 0.12)

    Icon {
        id: coin
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        name: "coin"
    }
    Label {
        id: money
        objectName: "hud.money"
        anchors.left: coin.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        font: Theme.buttonFont
        color: Theme.white
        plain: true
        wrap: false
        fit: true
    }
    Rectangle {
        id: bubble
        objectName: "hud.preMoneyBubble"
        visible: false
        anchors.top: parent.bottom
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(parent.width * 0.7, preview.implicitWidth + 20)
        height: 30
        radius: height / 2
        color: Theme.paper
        border.color: Theme.ink
        border.width: 2
        z: 2
        Label {
            id: preview
            objectName: "hud.preMoney"
            anchors.centerIn: parent
            font: Qt.font({ family: Theme.fontFamily, pixelSize: Theme.bodySize, weight: Font.ExtraBold })
            plain: true
            wrap: false
        }
    }
}
