import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Activities

// An item's card: its picture, rarity and kind, what it is and what it fetches, and what may be done
// with it. Wearing the right gadget, the card turns over to its numbers.
Item {
    id: root
    required property CharacterInventory inventory
    readonly property alias itemInfo: info

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "item.scrim"; onPointerClickEvent: info.Close() }
        Panel {
            id: panel
            objectName: "item"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.width - 40, 360)
            text: info.itemNameStr
            color: Theme.ink
            onCloseRequested: info.Close()
            Column {
                width: parent.width
                spacing: 12
                Row {
                    width: parent.width
                    spacing: 14
                    ItemTile { id: tile; objectName: "item.tile"; width: 96; height: 96 }
                    Column {
                        width: parent.width - tile.width - parent.spacing
                        spacing: 6
                        anchors.verticalCenter: parent.verticalCenter
                        Rectangle {
                            id: rarityPill
                            width: Math.min(parent.width, rarity.implicitWidth + 34)
                            height: 26
                            radius: 13
                            color: Theme.well
                            Rectangle { id: rarityDot; width: 10; height: 10; radius: 5; x: 8; anchors.verticalCenter: parent.verticalCenter }
                            Label {
                                id: rarity
                                objectName: "item.rarity"
                                x: 24
                                anchors.verticalCenter: parent.verticalCenter
                                font: Theme.captionFont
                                wrap: false
                            }
                        }
                        Label { id: category; objectName: "item.category"; width: parent.width; font: Theme.smallFont; color: Theme.muted }
                        Row {
                            spacing: 6
                            Icon { width: 20; height: 20; name: "coin"; anchors.verticalCenter: parent.verticalCenter }
                            Label { id: price; objectName: "item.price"; font: Theme.buttonFont; color: Theme.ink; wrap: false }
                        }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: Math.max(64, description.implicitHeight + 20)
                    radius: Theme.radiusSmall
                    color: info.isAdditionalInfoActive ? Theme.ink : Theme.well
                    Label {
                        id: description
                        objectName: "item.description"
                        anchors.fill: parent
                        anchors.margins: 10
                        font: Theme.bodyFont
                        verticalAlignment: Qt.AlignVCenter
                    }
                }
                TextButton {
                    id: useButton
                    objectName: "item.use"
                    width: parent.width
                    color: Theme.green
                    onPointerClickEvent: info.UseItem()
                }
                Row {
                    id: secondary
                    width: parent.width
                    spacing: 8
                    readonly property int shown: (sell.visible ? 1 : 0) + (trash.visible ? 1 : 0) + (numbers.visible ? 1 : 0)
                    readonly property real cell: shown > 0 ? (width - spacing * (shown - 1)) / shown : width
                    TextButton { id: sell; objectName: "item.sell"; width: secondary.cell; caption: "Bag/sell"; color: Theme.blue; onPointerClickEvent: info.SellItem() }
                    TextButton { id: trash; objectName: "item.trash"; width: secondary.cell; caption: "Bag/trash"; color: Theme.red; onPointerClickEvent: info.RemoveItem() }
                    TextButton {
                        id: numbers
                        objectName: "item.numbers"
                        width: secondary.cell
                        caption: info.isAdditionalInfoActive ? "Bag/back" : "Bag/numbers"
                        color: Theme.violet
                        onPointerClickEvent: info.SwitchAdditionalInfo()
                    }
                }
            }
        }
    }
    PanelMotion { id: motion; panel: sheet; card: panel; blocker: scrim }
    FadeTransitionConfigSO { id: soldIn; duration: 0.15; color: Qt.rgba(0.95, 0.72, 0.29, 0.4) }
    FadeTransitionConfigSO { id: soldOut; duration: 0.3; fromStart: false; color: "transparent" }
    SoundPlayer { id: soldSound; sound: AudioLibraryKeys.Buyed }
    UITextButton { id: useUi; eventTrigger: useButton; image: useButton; interactableColors: [Theme.green, Theme.disabled]; textTmp: useButton.label; interactableTextColors: [Theme.white, Theme.muted] }

    ItemInfo {
        id: info
        objectName: "item.info"
        itemActionsText: ({ "Use": "Bag/use", "Equip": "Bag/equip", "WearToHead": "Bag/wear", "WearToBody": "Bag/wear",
                            "WearToLeg": "Bag/wear", "WearToFeet": "Bag/wear" })
        inventory: root.inventory
        panelAnimator: motion.animator
        uiItem: tile
        rarityImg: rarityDot
        rarityTmp: rarity
        itemCategoryTmp: category
        itemDescriptionTmp: description
        priceTmp: price
        trashGO: trash
        sellGO: sell
        infoGO: numbers
        useItemButton: useUi
        additionalInfoColors: [Theme.ink, Theme.paper]
        blinkSold: [soldIn, soldOut]
        itemSoldString: "Bag/sold"
        itemNotDefined: "Bag/nothingToTell"
        currencyAbbreviated: "UI/currency"
        durabilityLocalized: "Bag/lifetime"
        reputationBonusLocalized: "Bag/reputationBonus"
        reputationBonusWithLocalized: "Bag/reputationWith"
        addsEffectLocalized: "Bag/addsEffect"
        levelAbbreviatedLocalized: "Bag/level"
        clearsEffectLocalized: "Bag/clearsEffect"
        usesLocalized: "Bag/uses"
        unwear: "Bag/takeOff"
        notStackable: "Bag/notStackable"
        itemSoldSound: soldSound
    }
}
