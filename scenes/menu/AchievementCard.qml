import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.App

// The card of one achievement: badge, name, what it asks, its kind, and what it brings or that it is done.
Sheet {
    id: sheet
    name: "menu.achievement"
    readonly property alias info: info
    color: Theme.blue
    onCloseRequested: info.Close()

    AchievementInfo {
        id: info
        animator: sheet.animator
        image: badge
        name: sheet
        description: description
        status: status
        difficultyTmp: difficulty
        difficultyColor: kind
        color: glowGradient
        colorArray: "Difficulty"
        achievementDifficultysLocalized: "Menu/achievementKinds"
        achievementStatusCompleteLocalized: "Menu/achievementDone"
        achievementRewardLocalized: "Menu/achievementReward"
        currencyLocalized: "Menu/currency"
    }
    ColumnLayout {
        width: parent.width
        spacing: 10
        Rectangle {
            id: glow
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 120
            Layout.preferredHeight: 120
            radius: 60
            ImageGradient { id: glowGradient }
            Image {
                id: badge
                anchors.centerIn: parent
                width: 88
                height: 88
                sourceSize: Qt.size(Math.ceil(88 * Theme.pixelScale), Math.ceil(88 * Theme.pixelScale))
            }
        }
        Label { id: description; objectName: "menu.achievementText"; Layout.fillWidth: true; font: Theme.bodyFont; color: Theme.ink }
        RowLayout {
            spacing: 8
            Rectangle { id: kind; Layout.preferredWidth: 14; Layout.preferredHeight: 14; radius: 7 }
            Label { id: difficulty; Layout.fillWidth: true; font: Theme.bodyFont; color: Theme.muted; wrap: false; fit: true }
        }
        Label { id: status; objectName: "menu.achievementStatus"; Layout.fillWidth: true; font: Theme.buttonFont; color: Theme.ink }
    }
}
