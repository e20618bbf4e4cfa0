import QtQuick
import Doorstep
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// The street: what a character without a roof does for a living, and the way home.
CategoryPage {
    id: page
    title: "Main/streetTitle"
    subtitle: "Map/youAreAt"
    subtitleArguments: ({ place: page.game.place.destinationText })
    sequences: [goHome]

    GameTriggersConstructor { id: goHome; sequence: [GoHomeConstructable { movement: page.game.travel.movement }] }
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
}
