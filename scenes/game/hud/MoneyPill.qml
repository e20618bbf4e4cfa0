import QtQuick
import Doorstep
import Doorstep.Engine

// The money on a dark pill.
Rectangle {
    id: pill
    readonly property alias moneyLabel: money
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
}
