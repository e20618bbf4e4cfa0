import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Activities

// An item's tile: its picture on the colour of its rarity, the stack's size in a badge, and a small ring
// in the corner that empties as the item wears out (a red crack once it is broken). A tile that cannot
// be picked is dimmed. Where tiles may be dragged, the scene gives the tile a `DraggableTrigger`.
UIItem {
    id: tile
    width: 72
    height: 72
    imageRect: pictureBox
    image: picture
    background: face
    count: countLabel
    lineDrawer: ringDrawer
    broken: brokenMark
    durability: ringHolder
    durabilityTmp: percent
    uiButton: uiButton
    durabilityColors: [Theme.fillBad, Theme.fillWarn, Theme.fillGood]

    // The lower edge that the tile stands on, as the game's buttons do.
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: Theme.edge
        radius: Theme.radius
        color: Qt.darker(face.color, 1.35)
    }
    Rectangle {
        id: face
        width: parent.width
        height: parent.height - Theme.edge
        y: touch.pressed ? Theme.edge : 0
        radius: Theme.radius
        color: Theme.well
        border.color: Qt.darker(face.color, 1.18)
        border.width: 2
        Item {
            id: pictureBox
            anchors.centerIn: parent
            width: parent.width * 0.72
            height: width
            Icon { id: picture; anchors.fill: parent; kind: "items" }
        }
        // A wash over the tile that says it cannot be picked now.
        Rectangle { id: wash; anchors.fill: parent; radius: Theme.radius; color: "transparent" }
    }
    Label {
        id: countLabel
        visible: false
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 4
        anchors.bottomMargin: Theme.edge + 4
        width: Math.max(24, implicitWidth + 10)
        height: 22
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        font: Theme.captionFont
        color: Theme.white
        wrap: false
        Rectangle { anchors.fill: parent; z: -1; radius: height / 2; color: Theme.ink }
    }
    Item {
        id: ringHolder
        visible: false
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 4
        width: 24
        height: 24
        Rectangle { anchors.fill: parent; radius: width / 2; color: Qt.rgba(1, 1, 1, 0.85) }
        UILine { id: track; anchors.fill: parent; anchors.margins: 3; widthScale: 4.5; startColor: Qt.rgba(0.17, 0.16, 0.2, 0.16); endColor: Qt.rgba(0.17, 0.16, 0.2, 0.16) }
        UILineDrawer { ulLine: track; drawType: UILineDrawer.Circle; onStart: true }
        UILine { id: ring; anchors.fill: track; widthScale: 4.5; endRatio: 0; startColor: Theme.fillGood; endColor: Theme.fillGood }
        UILineDrawer { id: ringDrawer; ulLine: ring; drawType: UILineDrawer.Circle; onStart: true }
    }
    Icon {
        id: brokenMark
        visible: false
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 4
        width: 22
        height: 22
        name: "broken"
    }
    Label {
        id: percent
        visible: false
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 5
        font: Theme.captionFont
        color: Theme.ink
        wrap: false
    }
    ButtonEventTrigger {
        id: touch
        anchors.fill: parent
        onPointerDownEvent: tile.OnPointerDown()
        onPointerUpEvent: tile.OnPointerUp()
        onPointerClickEvent: tile.OnClick()
    }
    UITextButton {
        id: uiButton
        eventTrigger: touch
        image: wash
        interactableColors: ["transparent", Qt.rgba(0.98, 0.95, 0.89, 0.5)]
        textTmp: countLabel
        interactableTextColors: [Theme.white, "#D9D4CB"]
    }
}
