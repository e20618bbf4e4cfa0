import QtQuick
import Doorstep
import Doorstep.Engine

// A reward of the quest panel: its picture and "+40 XP" on a rounded tag.
Rectangle {
    id: chip
    property string icon
    property string kind: "ui"
    property color tint: Theme.well
    readonly property alias label: text
    width: row.implicitWidth + 20
    height: 34
    radius: 17
    color: tint
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Icon { width: 20; height: 20; kind: chip.kind; name: chip.icon; anchors.verticalCenter: parent.verticalCenter }
        Label { id: text; font: Theme.buttonFont; color: Theme.ink; wrap: false; anchors.verticalCenter: parent.verticalCenter }
    }
}
