import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// A row of the effects panel: the effect's picture on its colours, its name, and its level with the time
// it has left (or that it lasts for good). A tap shows its card. Rows are pooled; the effects panel
// fills them. Its name for scenarios is "effects.<picture>", the effect's own.
ButtonEventTrigger {
    id: row
    objectName: "effects." + String(picture.source).replace(/^.*\//, "").replace(/\.svg$/, "")
    width: parent ? parent.width : 320
    implicitHeight: 64

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: row.pressed ? Theme.wellEdge : Theme.well
    }
    Rectangle {
        id: tile
        // The effect's colours, from its start to its end.
        property color startColor: Theme.fillGood
        property color endColor: Theme.green
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        radius: Theme.radiusSmall
        border.color: Qt.darker(endColor, 1.3)
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0; color: tile.startColor }
            GradientStop { position: 1; color: tile.endColor }
        }
        Image {
            id: picture
            anchors.centerIn: parent
            width: 36
            height: 36
            sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale))
            fillMode: Image.PreserveAspectFit
        }
    }
    Label {
        id: name
        objectName: row.objectName + ".name"
        anchors.left: tile.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 11
        font: Theme.buttonFont
        color: Theme.ink
        wrap: false
        fit: true
    }
    Label {
        id: info
        objectName: row.objectName + ".time"
        anchors.left: name.left
        anchors.right: name.right
        anchors.top: name.bottom
        anchors.topMargin: 2
        font: Theme.smallFont
        color: Theme.muted
        wrap: false
        fit: true
    }
    UIPlayerEffect {
        localizedTimeSO: ["Time/days", "Time/hours", "Time/minutes"]
        endlessEffect: "HUD/endlessEffect"
        effectLevel: "HUD/effectLevel"
        nameTmp: name
        miniInfoTmp: info
        effectImage: picture
        gradient: tile
        eventTrigger: row
    }
}
