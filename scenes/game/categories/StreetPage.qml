import QtQuick
import Doorstep
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// The street: what a character without a roof does for a living (the district's bins, asking for
// change, the park's bottles), and the way home.
CategoryPage {
    id: page
    title: "Main/streetTitle"
    subtitle: "Map/youAreAt"
    subtitleArguments: ({ place: page.game.place.destinationText })
    sequences: [goHome, toBins1, toBins2, toBins3, toPark]
    // Only Ridezizoraviv has a park.
    ridezizoraviv: [bottles]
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

    TextButton {
        objectName: "street.home"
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
}
