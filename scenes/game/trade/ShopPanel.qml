import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// The six shops in the shared list panel. The game scene puts `shop` in its start list and opens a
// shop with `shop.SetShopType(type)` and then `shop.Open()` when the character arrives there.
Item {
    id: screen
    required property ScrollPanel list
    required property ItemInfo itemInfo
    readonly property alias shop: shop

    // Under the offers: why the list is empty.
    Label {
        objectName: "shop.soldOut"
        parent: screen.list.shopZone
        width: parent ? parent.width : 0
        visible: shop.soldOut
        horizontalAlignment: Qt.AlignHCenter
        caption: "Trade/soldOut"
        font: Theme.bodyFont
        color: Theme.muted
    }
    Component { id: rowTemplate; ShopRow {} }
    ObjectPool { id: rows; prefab: rowTemplate }
    SoundPlayer { id: bought; sound: AudioLibraryKeys.Buyed }
    OpenConfirmActionTrigger {
        id: confirm
        localizedStringCode: "Trade/buyConfirm"
        color: Theme.green
        onAnswerYesEvent: shop.BuyItem()
    }
    Shop {
        id: shop
        objectName: "shop.panel"
        type: ScrollPanelController.Shop
        controller: screen.list.controller
        pool: rows
        shopConfigs: ({ "Vadorarezade": "Vadorarezade", "Zadizora": "Zadizora", "Pharmacy": "Pharmacy",
                        "FleaMarket": "FleaMarket", "Troechka": "Troechka", "MinimarketBald": "MinimarketBald" })
        confirmAction: confirm
        itemInfo: screen.itemInfo
        buyedSound: bought
        noMoneyLocalized: "Trade/noMoney"
        noFreeSpaceLocalized: "Trade/noFreeSpace"
        currencyLocalized: "UI/currency"
        yourMoneyLocalized: "Trade/yourMoney"
        outOfStockLocalized: "Trade/soldOut"
    }
}
