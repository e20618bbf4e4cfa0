import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.App

// One achievement in the list: its badge, its name in the colour of its kind and how far along it is.
ButtonEventTrigger {
    id: row
    objectName: "menu.achievementRow"
    width: parent ? parent.width : 300
    implicitHeight: 60

    UIAchievement {
        onLocaleChangeDo: OnLocaleChangeDoEvent {}
        image: badge
        fill: progressBar
        name: name
        progress: [count]
        eventTrigger: row
        difficultyColor: "Difficulty"
    }
    Rectangle { anchors.fill: parent; radius: Theme.radius; color: row.pressed ? Theme.wellEdge : Theme.well; border.color: Theme.wellEdge }
    RowLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 10
        Image {
            id: badge
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            sourceSize: Qt.size(Math.ceil(44 * Theme.pixelScale), Math.ceil(44 * Theme.pixelScale))
            fillMode: Image.PreserveAspectFit
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            RowLayout {
                Label { id: name; Layout.fillWidth: true; font: Theme.bodyFont; wrap: false; fit: true }
                Label { id: count; font: Theme.smallFont; color: Theme.muted; wrap: false }
            }
            ProgressBar { id: progressBar; Layout.fillWidth: true; implicitHeight: 10; color: Theme.fillWarn }
        }
    }
}
