import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.App

// One player on the board: the place on its colour, the portrait, the name and the score.
Rectangle {
    id: row
    width: parent ? parent.width : 300
    implicitHeight: 56
    radius: Theme.radius
    color: Theme.well
    border.width: 2
    border.color: outline.color

    Item { id: outline; property color color: Theme.wellEdge }
    PlayerScore {
        playerPortrait: portrait
        playerNameTmp: name
        playerScoreTmp: score
        playerPlaceTmp: place
        placeBackground: placeTile
        outline: outline
    }
    RowLayout {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 10
        Rectangle {
            id: placeTile
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 20
            Label { id: place; anchors.centerIn: parent; plain: true; font: Theme.buttonFont; color: Theme.ink; wrap: false }
        }
        Image {
            id: portrait
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            sourceSize: Qt.size(Math.ceil(40 * Theme.pixelScale), Math.ceil(40 * Theme.pixelScale))
            fillMode: Image.PreserveAspectFit
        }
        Label { id: name; Layout.fillWidth: true; plain: true; font: Theme.bodyFont; color: Theme.ink; wrap: false; fit: true }
        Label { id: score; font: Theme.buttonFont; color: Theme.ink; wrap: false }
    }
}
