import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// A heap of rubbish in the yard: every tap digs deeper, the ring and the figure show how far, and the
// heap sinks as it goes. Dug through, its finds come out on top of it.
Item {
    id: pile
    required property ObjectPool tilePool
    readonly property alias trashpile: trashpile
    readonly property real dug: trashpile.pileAmount
    width: 112
    height: 112

    // Scraps strewn round the heap, turned differently for every pile.
    Item {
        id: litter
        anchors.fill: parent
        Repeater {
            model: [[0.08, 0.72, 14, 6, "#D6C8AB"], [0.8, 0.78, 12, 8, "#8FC16B"], [0.7, 0.12, 10, 5, "#FBF3E4"],
                [0.12, 0.2, 9, 9, "#B9735A"], [0.46, 0.9, 16, 5, "#EADFC8"]]
            Rectangle {
                required property var modelData
                x: pile.width * modelData[0]
                y: pile.height * modelData[1]
                width: modelData[2]
                height: modelData[3]
                radius: 2
                rotation: modelData[2] * 7
                color: modelData[4]
                border.color: Theme.ink
                border.width: 1.5
            }
        }
    }
    ButtonEventTrigger {
        id: button
        objectName: "search.pile"
        anchors.fill: parent
        onPointerClickEvent: trashpile.Click()
        Icon {
            id: heap
            anchors.centerIn: parent
            width: 96
            height: 96
            kind: "search"
            name: "pile" + (1 + Math.abs(Math.round(litter.rotation)) % 3)
            scale: (1 - 0.3 * pile.dug) * (button.pressed ? 0.94 : 1)
            opacity: pile.dug >= 1 ? 0.45 : 1
            Behavior on scale { NumberAnimation { duration: Theme.pressDuration * 2; easing.type: Easing.OutBack } }
        }
    }
    Item {
        id: ring
        anchors.centerIn: parent
        width: 44
        height: 44
        Rectangle { anchors.fill: parent; radius: width / 2; color: Qt.rgba(0.17, 0.16, 0.2, 0.78) }
        UILine { id: line; anchors.fill: parent; anchors.margins: 3; widthScale: 0.5; endRatio: 0 }
        UILineDrawer { id: drawer; ulLine: line; drawType: UILineDrawer.Circle }
        Label {
            id: percent
            objectName: "search.pilePercent"
            anchors.centerIn: parent
            font: Theme.captionFont
            color: Theme.white
            wrap: false
        }
    }
    Row {
        id: finds
        anchors.centerIn: parent
        spacing: 4
    }
    UITrashpile {
        id: trashpile
        rect: pile
        itemPrefab: pile.tilePool
        button: button
        image: litter
        pileProcentageTmp: percent
        durability: ring
        drawer: drawer
        colorArray: [Theme.fillBad, Theme.fillWarn, Theme.fillGood]
        itemsContainer: finds
    }
}
