import QtQuick
import Doorstep
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// Health: what mends the body, and the fitness centre on the ring road.
CategoryPage {
    id: page
    title: "Main/healthTitle"
    subtitle: "Map/youAreAt"
    subtitleArguments: ({ place: page.game.place.destinationText })
    sequences: [toFitness, toPharmacy]
    koltsevaya: [fitness]

    GameTriggersConstructor {
        id: toFitness
        sequence: [GoToDestinationConstructable { destination: "FitnessCenter"; movement: page.game.travel.movement }]
        onCompleteEvent: page.game.fitness.center.Open()
    }
    TextButton {
        id: fitness
        objectName: "health.fitness"
        width: parent.width
        caption: "Main/fitness"
        subtitle: "Main/fitnessHint"
        icon: "FitnessCenter"
        iconKind: "destinations"
        color: Theme.green
        onPointerClickEvent: toFitness.Trigger()
    }
    GameTriggersConstructor {
        id: toPharmacy
        sequence: [GoToDestinationConstructable { destination: "Pharmacy"; movement: page.game.travel.movement }]
        onCompleteEvent: { page.game.shops.shop.SetShopType(2); page.game.shops.shop.Open() }
    }
    TextButton {
        objectName: "health.pharmacy"
        width: parent.width
        caption: "Shops/Pharmacy"
        subtitle: "Trade/pharmacyHint"
        icon: "Pharmacy"
        iconKind: "destinations"
        color: Theme.red
        onPointerClickEvent: toPharmacy.Trigger()
    }
}
