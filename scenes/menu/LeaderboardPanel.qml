import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.App

// The best players and those around you, once the account service offers a board; until then it says
// that none is available, with the score that would go on it.
Sheet {
    id: sheet
    name: "menu.leaderboardPanel"
    readonly property alias leaderboard: leaderboard
    caption: "Menu/leaderboardTitle"
    color: Theme.ink
    onCloseRequested: leaderboard.Close()

    Leaderboard {
        id: leaderboard
        panelAnimator: sheet.animator
        playerScorePrefab: ObjectPool { prefab: Component { LeaderboardRow {} } }
        playerScoreZone: rows
        loading: waiting
        characterPortraits: "CharacterPortraits"
        leaderboardYou: "Menu/leaderboardYou"
    }
    ColumnLayout {
        width: parent.width
        spacing: Theme.gap
        RowLayout {
            visible: leaderboard.initialized
            spacing: Theme.gap
            TextButton { objectName: "menu.leaderboardTop"; Layout.fillWidth: true; color: Theme.blue; caption: "Menu/leaderboardTop"; onPointerClickEvent: leaderboard.SetLeaderboardType(0) }
            TextButton { objectName: "menu.leaderboardMine"; Layout.fillWidth: true; color: Theme.violet; caption: "Menu/leaderboardMine"; onPointerClickEvent: leaderboard.SetLeaderboardType(1) }
        }
        Column { id: rows; Layout.fillWidth: true; spacing: 6 }
        ColumnLayout {
            id: waiting
            objectName: "menu.leaderboardWaiting"
            Layout.fillWidth: true
            spacing: 8
            Icon { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 56; Layout.preferredHeight: 56; name: "star" }
            Label {
                objectName: "menu.leaderboardNone"
                Layout.fillWidth: true
                caption: "Menu/leaderboardNone"
                font: Theme.bodyFont
                color: Theme.ink
                horizontalAlignment: Qt.AlignHCenter
            }
            Label {
                objectName: "menu.leaderboardScore"
                Layout.fillWidth: true
                caption: "Menu/leaderboardScore"
                arguments: ({ score: leaderboard.userScore })
                font: Theme.buttonFont
                color: Theme.ink
                horizontalAlignment: Qt.AlignHCenter
            }
        }
    }
}
