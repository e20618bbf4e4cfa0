import QtQuick
import Doorstep
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// Food: the places to eat in the district, each a walk away.
CategoryPage {
    id: page
    title: "Main/foodTitle"
    subtitle: "Map/youAreAt"
    subtitleArguments: ({ place: page.game.place.destinationText })
    sequences: [toCanteen, toCheburechnaya, toFastFood, toVadorarezade, toTroechka, toMinimarket]
    ridezizoraviv: [vadorarezade]
    koltsevaya: [troechka, minimarket]
    readonly property alias canteen: canteen
    readonly property alias cheburechnaya: cheburechnaya
    readonly property alias fastFood: fastFood

    GameTriggersConstructor { id: toCanteen; sequence: [GoToDestinationConstructable { destination: "Canteen"; movement: page.game.travel.movement }] }
    GameTriggersConstructor { id: toCheburechnaya; sequence: [GoToDestinationConstructable { destination: "Cheburechnaya"; movement: page.game.travel.movement }] }
    GameTriggersConstructor { id: toFastFood; sequence: [GoToDestinationConstructable { destination: "FastFoodGopdokalc"; movement: page.game.travel.movement }] }
    GameTriggersConstructor {
        id: toVadorarezade
        sequence: [GoToDestinationConstructable { destination: "VadorarezadeShop"; movement: page.game.travel.movement }]
        onCompleteEvent: { page.game.shops.shop.SetShopType(0); page.game.shops.shop.Open() }
    }
    GameTriggersConstructor {
        id: toTroechka
        sequence: [GoToDestinationConstructable { destination: "TroechkaShop"; movement: page.game.travel.movement }]
        onCompleteEvent: { page.game.shops.shop.SetShopType(4); page.game.shops.shop.Open() }
    }
    GameTriggersConstructor {
        id: toMinimarket
        sequence: [GoToDestinationConstructable { destination: "MinimarketBald"; movement: page.game.travel.movement }]
        onCompleteEvent: { page.game.shops.shop.SetShopType(5); page.game.shops.shop.Open() }
    }
    TextButton {
        id: vadorarezade
        objectName: "food.vadorarezade"
        width: parent.width
        caption: "Shops/Vadorarezade"
        subtitle: "Trade/groceryHint"
        icon: "VadorarezadeShop"
        iconKind: "destinations"
        color: Theme.green
        onPointerClickEvent: toVadorarezade.Trigger()
    }
    TextButton {
        id: troechka
        objectName: "food.troechka"
        width: parent.width
        caption: "Shops/Troechka"
        subtitle: "Trade/groceryHint"
        icon: "TroechkaShop"
        iconKind: "destinations"
        color: Theme.green
        onPointerClickEvent: toTroechka.Trigger()
    }
    TextButton {
        id: minimarket
        objectName: "food.minimarket"
        width: parent.width
        caption: "Shops/MinimarketBald"
        subtitle: "Trade/groceryHint"
        icon: "MinimarketBald"
        iconKind: "destinations"
        color: Theme.blue
        onPointerClickEvent: toMinimarket.Trigger()
    }
    TextButton {
        id: canteen
        objectName: "food.canteen"
        width: parent.width
        caption: "Places/Canteen"
        subtitle: "Map/walkTime"
        icon: "Canteen"
        iconKind: "minicategories"
        color: Theme.green
        onPointerClickEvent: toCanteen.Trigger()
    }
    TextButton {
        id: cheburechnaya
        objectName: "food.cheburechnaya"
        width: parent.width
        caption: "Places/Cheburechnaya"
        subtitle: "Map/walkTime"
        icon: "Cheburechnaya"
        iconKind: "minicategories"
        color: Theme.rust
        onPointerClickEvent: toCheburechnaya.Trigger()
    }
    TextButton {
        id: fastFood
        objectName: "food.fastFood"
        width: parent.width
        caption: "Places/FastFoodGopdokalc"
        subtitle: "Map/walkTime"
        icon: "FastFood"
        iconKind: "minicategories"
        color: Theme.rust
        onPointerClickEvent: toFastFood.Trigger()
    }
}
