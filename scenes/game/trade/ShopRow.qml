import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Activities

// A shop's offer: the thing's tile on its rarity's colour, its name, the price with the sale, a button
// that buys one and a round one that tells about it.
UIShopItem {
    id: row
    objectName: "shop.offer." + itemName
    width: parent ? parent.width : 340
    height: 92
    uiItem: tile
    cost: "Trade/cost"
    currency: "UI/currency"
    priceTmp: price
    itemRarity: rarity
    itemRarityBorder: rarityBorder
    openItemButton: buy.uiButton
    infoButton: info

    Rectangle {
        id: rarityBorder
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.wellEdge
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: Theme.radius - 2
        color: Theme.field
        Rectangle {
            id: rarity
            width: 6
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 10
            x: 6
            radius: 3
            color: Theme.well
        }
    }
    ItemTile {
        id: tile
        objectName: "shop.offer." + row.itemName + ".tile"
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 64
        name: nameLabel
    }
    Column {
        anchors.left: tile.right
        anchors.leftMargin: 10
        anchors.right: info.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Label { id: nameLabel; width: parent.width; font: Theme.buttonFont; color: Theme.ink; wrap: false; fit: true }
        Label { id: price; objectName: "shop.offer." + row.itemName + ".price"; width: parent.width; font: Theme.smallFont; color: Theme.muted; wrap: false; fit: true }
    }
    ButtonEventTrigger {
        id: info
        objectName: "shop.offer." + row.itemName + ".info"
        anchors.right: buy.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.targetMinimum
        height: Theme.targetMinimum
        Rectangle {
            anchors.centerIn: parent
            width: 32
            height: 32
            radius: 16
            color: info.pressed ? Qt.darker(Theme.blue, 1.2) : Theme.blue
            Label { anchors.centerIn: parent; text: "i"; font: Theme.buttonFont; color: Theme.white; wrap: false }
        }
    }
    ActionButton {
        id: buy
        objectName: "shop.offer." + row.itemName + ".buy"
        width: 84
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        caption: "Trade/buy"
        color: Theme.green
    }
}
