import QtQuick
import Doorstep
import Doorstep.Game.UI

// One answer the player can give at the business centre's front desk.
TextButton {
    id: action
    readonly property alias uiButton: ui
    width: parent ? parent.width : 0
    visible: false

    UITextButton {
        id: ui
        eventTrigger: action
        image: action
        textTmp: action.label
        interactableColors: [action.color, action.color]
        interactableTextColors: [Theme.white, Theme.muted]
    }
}
