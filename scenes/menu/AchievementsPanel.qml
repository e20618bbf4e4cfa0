import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.App

// Every achievement with its progress; how many of each kind are done; the share of all on a ring.
Sheet {
    id: sheet
    name: "menu.achievementsPanel"
    function open() {
        content.make()
        sheet.animator.Open()
    }
    caption: "Menu/achievementsTitle"
    color: Theme.blue
    onCloseRequested: sheet.animator.Close()

    Deferred {
        id: content
        width: parent.width
        sourceComponent: ColumnLayout {
            spacing: Theme.gap

            Achievements {
                id: achievements
                achievementPrefab: ObjectPool { prefab: Component { AchievementRow {} } }
                contentList: rows
                info: card.info
                progress: ring
                achivmentsUnlockedByDifficultyTmp: [casual, hard, secret]
            }
            GameReady { initializables: [achievements] }
            RowLayout {
                spacing: 14
                AchievementRing {
                    id: ring
                    objectName: "menu.achievementsRing"
                    Layout.preferredWidth: 84
                    Layout.preferredHeight: 84
                    text: achievements.Unlocked + " / " + achievements.Total
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    AchievementCount { id: casual; objectName: "menu.unlockedCasual"; kind: "Menu/casualCount"; Layout.fillWidth: true }
                    AchievementCount { id: hard; objectName: "menu.unlockedHard"; kind: "Menu/hardCount"; Layout.fillWidth: true }
                    AchievementCount { id: secret; objectName: "menu.unlockedSecret"; kind: "Menu/secretCount"; Layout.fillWidth: true }
                }
            }
            Flickable {
                id: list
                objectName: "menu.achievementsList"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(rows.implicitHeight, sheet.height - 330)
                contentHeight: rows.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Column { id: rows; width: list.width - (list.contentHeight > list.height ? 10 : 0); spacing: 6 }
                Rectangle {
                    visible: list.contentHeight > list.height
                    anchors.right: parent.right
                    y: list.visibleArea.yPosition * list.height
                    width: 5
                    height: Math.max(24, list.visibleArea.heightRatio * list.height)
                    radius: 2.5
                    color: Theme.muted
                }
            }
            AchievementCard { id: card; parent: sheet; anchors.fill: parent }
        }
    }
}
