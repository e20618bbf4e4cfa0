import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.App

// One saved character: the portrait on the character's colour, the name as it was typed, the level
// and the day, and a mark of health. Shown only while its slot holds a game.
ButtonEventTrigger {
    id: card
    readonly property alias info: info
    implicitHeight: 76
    visible: false

    UICharacterInfo {
        id: info
        button: tile
        portrait: portrait
        status: status
        name: name
        info: details
        levelLocalized: "Menu/level"
        dayLocalized: "Menu/day"
        characterPortraits: "CharacterPortraits"
        statusesSpriteArray: "Statuses"
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: card.pressed ? Theme.wellEdge : Theme.well
        border.color: Theme.wellEdge
        border.width: 2
    }
    RowLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 12
        Rectangle {
            id: tile
            Layout.preferredWidth: 60
            Layout.preferredHeight: 60
            radius: Theme.radiusSmall
            border.color: Theme.ink
            border.width: 2
            Image {
                id: portrait
                anchors.fill: parent
                anchors.margins: 4
                sourceSize: Qt.size(Math.ceil(52 * Theme.pixelScale), Math.ceil(52 * Theme.pixelScale))
                fillMode: Image.PreserveAspectFit
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label { id: name; objectName: card.objectName + ".name"; Layout.fillWidth: true; plain: true; font: Theme.headingFont; color: Theme.ink; wrap: false; fit: true }
            Label { id: details; objectName: card.objectName + ".info"; Layout.fillWidth: true; plain: true; font: Theme.smallFont; color: Theme.muted; wrap: false; fit: true }
        }
        Image {
            id: status
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            sourceSize: Qt.size(Math.ceil(30 * Theme.pixelScale), Math.ceil(30 * Theme.pixelScale))
            fillMode: Image.PreserveAspectFit
        }
    }
}
