import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.App

// The face of the menu: the morning city with the character at its foot, the title, the savings, and
// the buttons below on the dark ground.
Item {
    id: face
    readonly property alias balance: balance.installer
    readonly property alias advert: advert
    signal playRequested()
    signal achievementsRequested()
    signal leaderboardRequested()

    Rectangle { anchors.fill: parent; color: "#8FB1D8" }
    Image {
        id: city
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: ground.top
        height: width * 360 / 430
        // Drawn once it has its width, at the size it keeps, beside the menu's first frame.
        asynchronous: true
        source: width > 0 ? ContentFiles.Art("city", "morning") : ""
        sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale))
    }
    Rectangle {
        id: ground
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: buttons.implicitHeight + 56
        color: "#3B3A48"
    }
    Icon {
        anchors.bottom: ground.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -24
        width: 140
        height: 140
        kind: "portraits"
        name: "portrait0"
    }

    Column {
        anchors.top: parent.top
        anchors.topMargin: Math.max(84, face.height * 0.13)
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 40
        spacing: 6
        Label {
            objectName: "menu.title"
            width: parent.width
            caption: "UI/title"
            font: Qt.font({ family: Theme.fontFamily, pixelSize: 52, weight: Font.ExtraBold })
            color: Theme.ink
            horizontalAlignment: Qt.AlignHCenter
            wrap: false
            fit: true
        }
        Label {
            objectName: "menu.subtitle"
            width: parent.width
            caption: "Menu/subtitle"
            font: Qt.font({ family: Theme.fontFamily, pixelSize: 16, weight: Font.DemiBold })
            color: Theme.ink
            horizontalAlignment: Qt.AlignHCenter
        }
    }

    SavingsPill {
        id: balance
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 12
    }
    RoundButton {
        objectName: "menu.leaderboard"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        diameter: 44
        color: Theme.ink
        glyph: ""
        onPointerClickEvent: face.leaderboardRequested()
        Icon { anchors.centerIn: parent; width: 26; height: 26; name: "star" }
    }

    ColumnLayout {
        id: buttons
        anchors.left: ground.left
        anchors.right: ground.right
        anchors.bottom: ground.bottom
        anchors.margins: 24
        anchors.bottomMargin: 28
        spacing: 12
        TextButton { objectName: "menu.play"; Layout.fillWidth: true; color: Theme.green; caption: "Menu/play"; onPointerClickEvent: face.playRequested() }
        RowLayout {
            spacing: 12
            TextButton { objectName: "menu.achievements"; Layout.fillWidth: true; Layout.preferredWidth: 1; color: Theme.blue; caption: "Menu/achievements"; onPointerClickEvent: face.achievementsRequested() }
            TextButton { objectName: "menu.settings"; Layout.fillWidth: true; Layout.preferredWidth: 1; color: Theme.violet; caption: "Menu/settings"; onPointerClickEvent: openSettings.Trigger() }
        }
        AdvertButton { id: advert; Layout.fillWidth: true }
    }
    OpenSettingsTrigger { id: openSettings }
}
