import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// A find out of a trash pile: its picture on a tile, the count of a stack and the wear of what wears.
// Pressed, it follows the finger; in the bag it sits smaller and takes no touches.
ButtonEventTrigger {
    id: tile
    readonly property alias find: find
    readonly property bool loose: find.interactable
    objectName: loose ? "search.find" : "search.found"
    width: loose ? 58 : 40
    height: width
    // In the bag it is only shown: touches pass through it.
    enabled: loose
    pressSound: ""
    // Picked up, the tile sits above the pile and lifts a little.
    z: find.dragging ? 10 : 0
    scale: find.dragging ? 1.12 : 1

    Behavior on scale { NumberAnimation { duration: Theme.pressDuration } }

    UITrashpileItem { id: find; tile: tile }
    onPointerDownEvent: find.OnPointerDown()
    onPointerUpEvent: find.OnPointerUp()

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.bottomMargin: -3
        radius: Theme.radiusSmall
        color: Theme.shadow
        visible: tile.loose
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.field
        border.color: Theme.wellEdge
        border.width: 2
    }
    Icon {
        anchors.fill: parent
        anchors.margins: parent.width * 0.12
        kind: "items"
        name: find.itemName
    }
    Rectangle {
        visible: find.count > 1
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: -4
        width: Math.max(20, countLabel.implicitWidth + 8)
        height: 20
        radius: 10
        color: Theme.ink
        Label {
            id: countLabel
            anchors.centerIn: parent
            text: find.count
            font: Theme.captionFont
            color: Theme.white
            wrap: false
        }
    }
    // What is worn out shows how much is left of it.
    Rectangle {
        visible: find.durability >= 0 && tile.loose
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 6
        height: 4
        radius: 2
        color: Theme.well
        Rectangle {
            width: parent.width * Math.max(0, find.durability)
            height: parent.height
            radius: 2
            color: find.durability > 0.5 ? Theme.fillGood : find.durability > 0.25 ? Theme.fillWarn : Theme.fillBad
        }
    }
}
