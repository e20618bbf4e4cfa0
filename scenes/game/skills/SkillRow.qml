import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// One skill of the skills panel: its picture in its colour, its name and points, a tap for its card and
// a plus that spends a point (shown only when one can be spent).
ButtonEventTrigger {
    id: row
    property string skill
    // The skill as the rules number it.
    property int type
    readonly property alias uiSkill: uiSkill
    implicitHeight: 64
    onPointerClickEvent: uiSkill.OnInfo()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: row.pressed ? Theme.wellEdge : Theme.well
    }
    Rectangle {
        id: tile
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        radius: Theme.radiusSmall
        color: Theme.paper
        border.color: Theme.wellEdge
        border.width: 2
        Icon { anchors.centerIn: parent; width: 36; height: 36; kind: "skills"; name: row.skill }
    }
    Label {
        id: name
        anchors.left: tile.right
        anchors.leftMargin: 12
        anchors.right: plus.left
        anchors.rightMargin: 8
        y: 10
        caption: "Skills/" + row.skill
        font: Theme.buttonFont
        color: Theme.ink
        wrap: false
        fit: true
    }
    Label {
        id: points
        objectName: "skills." + row.skill + ".points"
        anchors.left: name.left
        anchors.top: name.bottom
        anchors.topMargin: 2
        font: Theme.smallFont
        color: Theme.muted
        wrap: false
    }
    PlusButton {
        id: plus
        objectName: "skills." + row.skill + ".add"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        onPointerClickEvent: uiSkill.OnAddPoint()
    }
    UISkill { id: uiSkill; type: row.type; txtPoints: points; infoButton: row; addPointButton: plus }
}
