import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation

// One thing to have at a place to eat or unwind: a button whose caption and sequence the place's panel
// writes. Holding it shows on the bars what it will do.
TextButton {
    id: action
    readonly property alias uiButton: uiButton
    readonly property alias sequence: sequence
    width: parent ? parent.width : implicitWidth
    visible: false
    onPointerDownEvent: sequence.ShowPreAttributes(true)
    onPointerUpEvent: sequence.ShowPreAttributes(false)
    onPointerClickEvent: sequence.Trigger()

    UITextButton {
        id: uiButton
        eventTrigger: action
        image: action
        textTmp: action.label
        interactableColors: [action.color, Theme.disabled]
        interactableTextColors: [Theme.white, Theme.muted]
    }
    GameTriggersConstructor { id: sequence; objectName: action.objectName + ".sequence" }
}
