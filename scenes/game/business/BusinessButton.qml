import QtQuick
import Doorstep
import Doorstep.Game.UI
import Doorstep.Game.Simulation

// A business of the list: its colour, its name with the reputation it asks, and how it stands. A tap
// walks to the business centre and opens the business there.
TextButton {
    id: row
    width: parent ? parent.width : 0
    color: Theme.rust
    subtitleText: " "

    UITextButton {
        eventTrigger: row
        image: row
        textTmp: row.label
        interactableColors: [row.color, row.color]
        interactableTextColors: [Theme.white, Theme.muted]
    }
    GameTriggersConstructor {}
}
