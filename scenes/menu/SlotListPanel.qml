import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.App

// The four save slots: a card for each character, and a new one while a slot is free.
Sheet {
    id: sheet
    name: "menu.slots"
    property var startGame
    readonly property alias chooseCharacter: chooseCharacter
    readonly property var cards: [slot0.info, slot1.info, slot2.info, slot3.info]
    caption: "Menu/slotsTitle"
    color: Theme.green
    onCloseRequested: chooseCharacter.Close()

    ChooseCharacter {
        id: chooseCharacter
        panelAnimator: sheet.animator
        startGame: sheet.startGame
        charactersInfo: sheet.cards
        addCharacter: newCharacter
    }
    ColumnLayout {
        width: parent.width
        spacing: Theme.gap
        SlotCard { id: slot0; objectName: "menu.slot0"; Layout.fillWidth: true; onPointerClickEvent: sheet.startGame.SetContinueGame(0) }
        SlotCard { id: slot1; objectName: "menu.slot1"; Layout.fillWidth: true; onPointerClickEvent: sheet.startGame.SetContinueGame(1) }
        SlotCard { id: slot2; objectName: "menu.slot2"; Layout.fillWidth: true; onPointerClickEvent: sheet.startGame.SetContinueGame(2) }
        SlotCard { id: slot3; objectName: "menu.slot3"; Layout.fillWidth: true; onPointerClickEvent: sheet.startGame.SetContinueGame(3) }
        TextButton {
            id: newCharacter
            objectName: "menu.new"
            Layout.fillWidth: true
            Layout.topMargin: 4
            color: Theme.green
            caption: "Menu/newCharacter"
            onPointerClickEvent: sheet.startGame.SetNewGame()
        }
        Label {
            visible: !newCharacter.visible
            Layout.fillWidth: true
            caption: "Menu/slotsFull"
            font: Theme.smallFont
            color: Theme.muted
            horizontalAlignment: Qt.AlignHCenter
        }
    }
}
