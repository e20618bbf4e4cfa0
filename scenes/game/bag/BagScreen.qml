import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// The bag: what the character wears (clothes on one page, accessories on the other) above what it
// carries. A tap opens the item's card; a drag moves it: up onto the worn row to put it on, onto another
// tile to swap, anywhere in the bag to put it away. Asked to pick an item, the bag says what for and greys
// out what will not do. The game scene puts `inventory` in its start list and offers `inventory` and
// `itemInfo` for injection.
Item {
    id: screen
    required property UIPlayer uiPlayer
    required property UICharacterComment characterComment
    // What some items open or change when used; null where the scene has none.
    required property DidAdorirMachine phone
    required property WeatherSystem weatherSystem
    required property ChangeNameAndDestintyTrigger renameTrigger
    readonly property alias inventory: inventory
    readonly property alias itemInfo: card.itemInfo

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "bag.scrim"; onPointerClickEvent: inventory.Close() }
        Panel {
            id: panel
            objectName: "bag"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.width - 24, 384)
            caption: "Bag/title"
            color: Theme.rust
            onCloseRequested: inventory.Close()
            Column {
                id: body
                width: parent.width
                spacing: 10

                Rectangle {
                    id: chooseBanner
                    width: parent.width
                    height: chooseLabel.implicitHeight + 20
                    radius: Theme.radiusSmall
                    color: Theme.blue
                    Label {
                        id: chooseLabel
                        objectName: "bag.choose"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.margins: 12
                        font: Theme.bodyFont
                        color: Theme.white
                    }
                }
                Item {
                    width: parent.width
                    height: Theme.targetMinimum
                    Row {
                        spacing: 6
                        anchors.verticalCenter: parent.verticalCenter
                        PageTab { objectName: "bag.tab.clothes"; caption: "Bag/clothes"; current: pages.currentPage === 0; onPointerClickEvent: pages.snap.ChangePage(0) }
                        PageTab { objectName: "bag.tab.accessories"; caption: "Bag/accessories"; current: pages.currentPage === 1; onPointerClickEvent: pages.snap.ChangePage(1) }
                    }
                }
                PagedView {
                    id: pages
                    objectName: "bag.pages"
                    width: parent.width
                    height: 72 + Theme.edge + Theme.gap + 10
                    Item {
                        id: clothesPage
                        width: pages.pageWidth
                        height: pages.pageHeight
                        Row {
                            id: clothes
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 8
                            SlotFrame { id: head; objectName: "bag.slot.Head"; hint: "Cap" }
                            SlotFrame { id: torso; objectName: "bag.slot.Body"; hint: "Jacket" }
                            SlotFrame { id: legs; objectName: "bag.slot.Leg"; hint: "Jeans" }
                            SlotFrame { id: feet; objectName: "bag.slot.Feet"; hint: "Boots" }
                        }
                    }
                    Item {
                        width: pages.pageWidth
                        height: pages.pageHeight
                        Row {
                            id: accessoryFrames
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 8
                            Repeater {
                                model: 4
                                SlotFrame { required property int index; objectName: "bag.accessory." + index; hint: "Backpack" }
                            }
                        }
                        Row {
                            id: accessories
                            x: accessoryFrames.x
                            spacing: 8
                        }
                    }
                }
                // A tile dropped above this line is put on.
                Item { id: wornLine; width: parent.width; height: 1 }
                Row {
                    spacing: 8
                    Label { caption: "Bag/carrying"; font: Theme.headingFont; color: Theme.ink; wrap: false }
                    Label {
                        objectName: "bag.count"
                        anchors.baseline: parent.children[0].baseline
                        text: inventory.storageCount + " / " + inventory.storageMax
                        font: Theme.headingFont
                        color: inventory.storageCount >= inventory.storageMax ? Theme.red : Theme.muted
                        wrap: false
                    }
                }
                Item {
                    width: parent.width
                    height: storageFrames.height
                    Grid {
                        id: storageFrames
                        anchors.horizontalCenter: parent.horizontalCenter
                        columns: 4
                        spacing: 8
                        Repeater {
                            model: inventory.storageMax
                            SlotFrame { required property int index; objectName: "bag.place." + index }
                        }
                    }
                    Grid {
                        id: storage
                        x: storageFrames.x
                        columns: 4
                        spacing: 8
                    }
                    Label {
                        objectName: "bag.empty"
                        visible: inventory.storageCount === 0
                        anchors.centerIn: storageFrames
                        width: storageFrames.width - 24
                        horizontalAlignment: Qt.AlignHCenter
                        caption: "Bag/empty"
                        font: Theme.bodyFont
                        color: Theme.muted
                    }
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Qt.AlignHCenter
                    caption: inventory.inventoryMode === CharacterInventory.ChooseItem ? "Bag/chooseHint" : "Bag/hint"
                    font: Theme.smallFont
                    color: Theme.muted
                }
            }
        }
    }
    // The tile under the finger rides above everything else of the bag.
    Item { id: dragLayer; anchors.fill: parent }
    Item { id: parking; visible: false }
    Item { id: placeholder; visible: false }

    Component {
        id: tilePrefab
        ItemTile {
            id: bagTile
            objectName: itemName !== "" ? "bag.tile." + itemName : ""
            draggableTrigger: DraggableTrigger { target: bagTile; clampRect: null; distance: 6 }
        }
    }
    ObjectPool { id: pool; prefab: tilePrefab; parking: parking }
    PanelMotion { id: motion; panel: sheet; card: panel; blocker: scrim }
    ShowMessageTrigger { id: message; characterComment: screen.characterComment }

    CharacterInventory {
        id: inventory
        objectName: "bag.inventory"
        didAdorir: screen.phone
        draggableClampRect: sheet
        itemInfo: card.itemInfo
        panelAnimator: motion.animator
        uiPlayer: screen.uiPlayer
        scrollSnap: pages.snap
        uiItemsPool: pool
        placements: ({ "Inventory": storage, "Cloth": clothes, "Accessories": accessories })
        clothSlots: ({ "Head": head, "Body": torso, "Leg": legs, "Feet": feet })
        unactibePlacement: parking
        onDragContainer: dragLayer
        emptyItem: placeholder
        equipedZoneY: wornLine
        choose: chooseBanner
        chooseTmp: chooseLabel
        showMessage: message
        noFreeSpace: "Bag/noFreeSpace"
        weatherSystem: screen.weatherSystem
        characterRenameTrigger: screen.renameTrigger
    }
    ItemCard { id: card; anchors.fill: parent; inventory: inventory }
}
