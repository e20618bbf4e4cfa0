import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.App

// The savings kept across every game, on a dark pill: what the advert and achievements add to.
Rectangle {
    id: pill
    readonly property alias installer: installer
    implicitWidth: Math.min(200, row.implicitWidth + 24)
    implicitHeight: 44
    radius: height / 2
    color: Theme.ink
    border.color: Qt.rgba(1, 1, 1, 0.12)

    MenuInstaller {
        id: installer
        intercurrencyTmp: amount
        currency: "Menu/currency"
    }
    Row {
        id: row
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Icon { width: 24; height: 24; anchors.verticalCenter: parent.verticalCenter; name: "coin" }
        Label {
            id: amount
            objectName: "menu.savings"
            anchors.verticalCenter: parent.verticalCenter
            font: Theme.buttonFont
            color: Theme.white
            plain: true
            wrap: false
        }
    }
}
