import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI

// One of a panel's big buttons whose caption and state the panel's rules set (`uiButton`); its face
// turns grey by itself when the rules make it unpressable.
TextButton {
    id: button
    readonly property alias uiButton: behaviour
    width: parent ? parent.width : implicitWidth
    iconKind: "trade"

    // The rules tint a picture too; this button's face follows its state instead.
    Item { id: tint; visible: false; property color color }
    UITextButton {
        id: behaviour
        eventTrigger: button
        image: tint
        interactableColors: [Theme.white, Theme.muted]
        textTmp: button.label
        interactableTextColors: [Theme.white, Theme.muted]
    }
}
