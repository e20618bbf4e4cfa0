import QtQuick
import Doorstep
import Doorstep.Game.UI
import Doorstep.Game.Simulation

// One answer under a story event's words, with the sequence it will run.
TextButton {
    id: answer
    readonly property alias uiButton: uiButton
    readonly property alias sequence: sequence
    width: parent ? parent.width : implicitWidth
    visible: false
    color: Theme.blue
    caption: "Story/answer"
    UITextButton {
        id: uiButton
        eventTrigger: answer
        image: answer
        textTmp: answer.label
        interactableColors: [answer.color, Theme.disabled]
        interactableTextColors: [Theme.white, Theme.muted]
    }
    GameTriggersConstructor { id: sequence; objectName: answer.objectName + ".sequence" }
}
