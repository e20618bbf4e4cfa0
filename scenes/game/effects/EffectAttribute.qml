import QtQuick
import Doorstep
import Doorstep.Game.UI

// What an effect does to one attribute while it lasts: the attribute's picture, dimmed when untouched,
// with arrows up for a gain and down for a loss.
Item {
    id: cell
    required property string attribute
    readonly property alias status: status
    implicitWidth: 52
    implicitHeight: 52

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.well
    }
    Item {
        id: icon
        // A picture has no tint of its own: its colour's alpha is how the arrows dim it.
        property color color: "white"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: 26
        height: 26
        opacity: Math.max(0.3, color.a)
        Icon { anchors.fill: parent; kind: "attributes"; name: cell.attribute }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: icon.bottom
        anchors.topMargin: 4
        spacing: 1
        TrendArrow { id: a0 }
        TrendArrow { id: a1 }
        TrendArrow { id: a2 }
    }
    UIAttributeStatus {
        id: status
        hasIcon: true
        icon: icon
        arrows: [a0, a1, a2]
        colors: [Theme.green, Theme.red]
        attributeThresholds: [0.5, 1.5, 3]
    }
}
