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
    sequences: [toCanteen, toCheburechnaya, toFastFood]
    ridezizoraviv: [canteen, cheburechnaya]
    koltsevaya: [fastFood]
    readonly property alias canteen: canteen
    readonly property alias cheburechnaya: cheburechnaya
    readonly property alias fastFood: fastFood

    GameTriggersConstructor { id: toCanteen; sequence: [GoToDestinationConstructable { destination: "Canteen"; movement: page.game.travel.movement }] }
    GameTriggersConstructor { id: toCheburechnaya; sequence: [GoToDestinationConstructable { destination: "Cheburechnaya"; movement: page.game.travel.movement }] }
    GameTriggersConstructor { id: toFastFood; sequence: [GoToDestinationConstructable { destination: "FastFoodGopdokalc"; movement: page.game.travel.movement }] }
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
