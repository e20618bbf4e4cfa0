import QtQuick
import Doorstep
import Doorstep.Game.UI

// A note on the diary's list: a page in the note's own colour with its title. The diary writes the
// title and the colour when it takes the button from its pool.
TextButton {
    id: note
    objectName: "diary.note"
    width: parent ? parent.width : implicitWidth
    icon: "note"
    UITextButton {
        eventTrigger: note
        image: note
        textTmp: note.label
        interactableColors: [note.color, Theme.disabled]
        interactableTextColors: [Theme.white, Theme.muted]
    }
}
