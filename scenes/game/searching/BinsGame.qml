import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Activities

// Digging through the bins: a back yard wider than the screen, with its heaps of rubbish, and the bag
// below, into which the finds are dragged. The next heap always turns up out of sight: a chip says on
// which side.
Item {
    id: game
    required property Searching searching
    readonly property alias scroll: yard
    readonly property alias bagZone: bagRow
    readonly property alias dragHere: dragHere
    readonly property alias pilePool: piles
    readonly property alias tilePool: tiles
    // Where the heap still to be dug lies, seen from the yard's window: -1 left of it, 1 right, 0 in view.
    readonly property Item next: searching.nextPile
    readonly property int nextSide: next === null ? 0
        : next.x + next.width <= yard.contentX ? -1
        : next.x >= yard.contentX + yard.width ? 1 : 0
    readonly property int loose: Math.max(0, tiles.activeCount - searching.valueCollected)

    Flickable {
        id: yard
        objectName: "search.yard"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bag.top
        anchors.bottomMargin: Theme.gap
        clip: true
        contentHeight: height
        // Three stretches of the yard, side by side.
        readonly property real stretch: Math.round(height * 2 / 3)
        contentWidth: stretch * 3
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        // A held find must not scroll the yard under it.
        interactive: !tiles.holding

        Repeater {
            model: 3
            Icon {
                required property int index
                x: index * yard.stretch
                width: yard.stretch
                height: yard.height
                kind: "scenes"
                name: "yard"
                fillMode: Image.Stretch
            }
        }
    }
    Rectangle {
        anchors.fill: yard
        color: "transparent"
        radius: Theme.radiusSmall
        border.color: Theme.wellEdge
        border.width: 2
    }
    // The yard scrolls: its edges say so.
    ScrollHint { anchors.left: yard.left; anchors.verticalCenter: yard.verticalCenter; visible: yard.contentX > 4; mirrored: true }
    ScrollHint { anchors.right: yard.right; anchors.verticalCenter: yard.verticalCenter; visible: yard.contentX < yard.contentWidth - yard.width - 4 }

    HintChip {
        objectName: "search.hint"
        anchors.top: yard.top
        anchors.topMargin: Theme.gap
        anchors.horizontalCenter: yard.horizontalCenter
        width: Math.min(implicitWidth, yard.width - 24)
        // First what lies out, then where the next heap is, then what to do with it.
        caption: game.loose > 0 ? "Search/dragItem" : game.nextSide !== 0 ? "Search/nextPile" : "Search/tapPile"
        arrow: game.loose > 0 ? 0 : game.nextSide
        visible: game.next !== null || game.loose > 0
    }

    Rectangle {
        id: bag
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 104
        radius: Theme.radius
        color: Theme.well
        border.color: Theme.wellEdge
        border.width: 2
        Icon {
            id: bagIcon
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 60
            height: 60
            kind: "search"
            name: "catcherBag"
        }
        Flow {
            id: bagRow
            objectName: "search.bag"
            anchors.left: bagIcon.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            height: 84
            spacing: 4
        }
        Rectangle {
            id: dragHere
            objectName: "search.dragHere"
            anchors.fill: parent
            visible: false
            radius: Theme.radius
            color: Qt.rgba(Theme.fillGood.r, Theme.fillGood.g, Theme.fillGood.b, 0.35)
            border.color: Theme.green
            border.width: 3
            Label {
                anchors.centerIn: parent
                width: parent.width - 24
                horizontalAlignment: Qt.AlignHCenter
                caption: "Search/dragHere"
                font: Theme.headingFont
                color: Theme.ink
                fit: true
                minimumPixelSize: Theme.minimumSize
            }
        }
    }

    Item { id: parking; visible: false }
    ObjectPool {
        id: piles
        prefab: Component { TrashPile { tilePool: tiles } }
        parking: parking
        preload: 3
    }
    ObjectPool {
        id: tiles
        objectName: "finds"
        // True while a finger holds a find.
        property bool holding: false
        prefab: Component {
            FoundItem {
                onPointerDownEvent: tiles.holding = true
                onPointerUpEvent: tiles.holding = false
            }
        }
        parking: parking
        preload: 8
    }
}
