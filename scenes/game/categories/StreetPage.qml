import QtQuick
import Doorstep
import Doorstep.Game.Simulation
import Doorstep.Game.UI
import Doorstep.Game.Activities

// The street: what a character without a roof does for a living (the district's bins, asking for
// change, the park's bottles), and the way home.
CategoryPage {
    id: page
    title: "Main/streetTitle"
    subtitle: "Map/youAreAt"
    subtitleArguments: ({ place: page.game.place.destinationText })
    sequences: [goHome, toBins1, toBins2, toBins3, toPark, handIn, toShelter, toHotel, toKonHouse, toMarket, toFleaMarket]
    // Only Ridezizoraviv has a park and a market; the rooms differ by district.
    ridezizoraviv: [bottles, shelter, market, fleaMarket]
    koltsevaya: [hotel, konHouse]
    readonly property Item games: page.game.streetGames

    GameTriggersConstructor { id: goHome; sequence: [GoHomeConstructable { movement: page.game.travel.movement }] }
    // Each bin is a walk away; the dig starts on arrival.
    GameTriggersConstructor {
        id: toBins1
        sequence: [GoToDestinationConstructable { destination: "TrashCan01"; movement: page.game.travel.movement }]
        onCompleteEvent: page.games.searching.Open(0)
    }
    GameTriggersConstructor {
        id: toBins2
        sequence: [GoToDestinationConstructable { destination: "TrashCan02"; movement: page.game.travel.movement }]
        onCompleteEvent: page.games.searching.Open(0)
    }
    GameTriggersConstructor {
        id: toBins3
        sequence: [GoToDestinationConstructable { destination: "TrashCan03"; movement: page.game.travel.movement }]
        onCompleteEvent: page.games.searching.Open(0)
    }
    GameTriggersConstructor {
        id: toPark
        sequence: [GoToDestinationConstructable { destination: "Park"; movement: page.game.travel.movement }]
        onCompleteEvent: page.games.searching.Open(2)
    }

    SoundPlayer { id: clink }
    ShowMessageTrigger { id: messages; characterComment: page.game.hud.characterComment }
    // Every bottle in the bag goes at the day's price, or the collector shrugs.
    GameTriggersConstructor { id: noBottles; ShowMessageConstructable { showMessageTrigger: messages; messageString: "Trade/noBottles"; stringSplit: true } }
    GameTriggersConstructor {
        id: handIn
        sequence: [
            ItemOperationsConstructable { operation: ItemOperationsConstructable.Require; items: [{ type: 142, count: 1, durability: [0, 1] }]; onFailSequence: noBottles },
            MoneyOperationsConstructable { value: 0; additions: [{ value: 0, multiplier: 1 }] },
            ItemOperationsConstructable { operation: ItemOperationsConstructable.Remove; items: [{ type: 142, count: 1000000 }] },
            PlaySoundConstructable { sound: AudioLibraryKeys.BottleTakenBig; player: clink },
            ShowMessageConstructable { showMessageTrigger: messages; messageString: "Trade/bottlesHandedIn"; stringSplit: true }
        ]
    }
    // The rooms of each district; the place's panel opens on arrival.
    GameTriggersConstructor {
        id: toShelter
        sequence: [GoToDestinationConstructable { destination: "Shelter"; movement: page.game.travel.movement }]
        onCompleteEvent: page.game.home.residence.Open()
    }
    GameTriggersConstructor {
        id: toHotel
        sequence: [GoToDestinationConstructable { destination: "Hotel"; movement: page.game.travel.movement }]
        onCompleteEvent: page.game.home.residence.Open()
    }
    GameTriggersConstructor {
        id: toKonHouse
        sequence: [GoToDestinationConstructable { destination: "KonHouse"; movement: page.game.travel.movement }]
        onCompleteEvent: page.game.home.residence.Open()
    }
    GameTriggersConstructor {
        id: toMarket
        sequence: [GoToDestinationConstructable { destination: "ZadizoraMarket"; movement: page.game.travel.movement }]
        onCompleteEvent: { page.game.shops.shop.SetShopType(1); page.game.shops.shop.Open() }
    }
    GameTriggersConstructor {
        id: toFleaMarket
        sequence: [GoToDestinationConstructable { destination: "ZadizoraMarket"; movement: page.game.travel.movement }]
        onCompleteEvent: { page.game.shops.shop.SetShopType(3); page.game.shops.shop.Open() }
    }
    TextButton {
        objectName: "street.home"
        visible: !page.game.place.atHome
        width: parent.width
        caption: "Main/goHome"
        subtitle: "Map/walkTime"
        icon: "Entrance"
        iconKind: "destinations"
        color: Theme.blue
        onPointerClickEvent: goHome.Trigger()
    }
    TextButton {
        objectName: "street.bins1"
        width: parent.width
        caption: "Places/TrashCan01"
        subtitle: "Search/binsRow"
        icon: "TrashCan01"
        iconKind: "destinations"
        color: Theme.blue
        onPointerClickEvent: toBins1.Trigger()
    }
    TextButton {
        objectName: "street.beg"
        width: parent.width
        caption: "Search/beggingAction"
        subtitle: "Search/beggingRow"
        icon: "coin1"
        iconKind: "search"
        color: Theme.rust
        onPointerClickEvent: page.games.searching.Open(1)
    }
    TextButton {
        id: bottles
        objectName: "street.bottles"
        width: parent.width
        caption: "Search/bottlesAction"
        subtitle: "Search/bottlesRow"
        icon: "bottle1"
        iconKind: "search"
        color: Theme.green
        onPointerClickEvent: toPark.Trigger()
    }
    TextButton {
        objectName: "street.bins2"
        width: parent.width
        caption: "Places/TrashCan02"
        subtitle: "Search/binsRow"
        icon: "TrashCan02"
        iconKind: "destinations"
        color: Theme.blue
        onPointerClickEvent: toBins2.Trigger()
    }
    TextButton {
        objectName: "street.bins3"
        width: parent.width
        caption: "Places/TrashCan03"
        subtitle: "Search/binsRow"
        icon: "TrashCan03"
        iconKind: "destinations"
        color: Theme.blue
        onPointerClickEvent: toBins3.Trigger()
    }
    TextButton {
        objectName: "street.handIn"
        width: parent.width
        caption: "Trade/handIn"
        subtitle: "Trade/handInHint"
        icon: "Bottle"
        iconKind: "items"
        cost: page.game.worldLogic.bottleSellPrice
        color: Theme.green
        onPointerClickEvent: handIn.Trigger()
    }
    TextButton {
        id: shelter
        objectName: "street.shelter"
        width: parent.width
        caption: "Places/Shelter"
        subtitle: "Map/walkTime"
        icon: "Shelter"
        iconKind: "destinations"
        color: Theme.blue
        onPointerClickEvent: toShelter.Trigger()
    }
    TextButton {
        id: hotel
        objectName: "street.hotel"
        width: parent.width
        caption: "Places/Hotel"
        subtitle: "Map/walkTime"
        icon: "Hotel"
        iconKind: "destinations"
        color: Theme.blue
        onPointerClickEvent: toHotel.Trigger()
    }
    TextButton {
        id: konHouse
        objectName: "street.konHouse"
        width: parent.width
        caption: "Places/KonHouse"
        subtitle: "Map/walkTime"
        icon: "KonHouse"
        iconKind: "destinations"
        color: Theme.blue
        onPointerClickEvent: toKonHouse.Trigger()
    }
    TextButton {
        id: market
        objectName: "street.market"
        width: parent.width
        caption: "Shops/Zadizora"
        subtitle: "Map/walkTime"
        icon: "ZadizoraMarket"
        iconKind: "destinations"
        color: Theme.violet
        onPointerClickEvent: toMarket.Trigger()
    }
    TextButton {
        id: fleaMarket
        objectName: "street.fleaMarket"
        width: parent.width
        caption: "Shops/FleaMarket"
        subtitle: "Map/walkTime"
        icon: "ZadizoraMarket"
        iconKind: "destinations"
        color: Theme.rust
        onPointerClickEvent: toFleaMarket.Trigger()
    }
}
