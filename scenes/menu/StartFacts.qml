import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine

// What the game starts with: the season, today's weather and the money in the pocket.
Rectangle {
    id: facts
    readonly property alias season: season
    readonly property alias weather: weather
    readonly property alias money: money
    implicitHeight: 52
    radius: Theme.radius
    color: Theme.well
    border.color: Theme.wellEdge

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 10
        Image {
            id: weather
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            sourceSize: Qt.size(Math.ceil(32 * Theme.pixelScale), Math.ceil(32 * Theme.pixelScale))
            fillMode: Image.PreserveAspectFit
        }
        Label { id: season; objectName: "menu.season"; Layout.fillWidth: true; font: Theme.bodyFont; color: Theme.ink; wrap: false; fit: true }
        Icon { Layout.preferredWidth: 24; Layout.preferredHeight: 24; name: "coin" }
        Label { id: money; objectName: "menu.money"; font: Theme.buttonFont; color: Theme.ink; wrap: false }
    }
}
