import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.App

// The four save slots: a card for each character, and a new one while a slot is free. The cards are
// made when the player first asks to play, once the character sheet they lead to has been made.
Sheet {
    id: sheet
    name: "menu.slots"
    // The sheet where a character is made or continued.
    required property var characterSheet
    readonly property var chooseCharacter: content.item ? content.item.chooseCharacter : null
    readonly property var cards: content.item ? content.item.cards : []
    // The slot list, or straight to a new character when there is no game at all.
    function open() {
        characterSheet.make()
        content.make().chooseCharacter.Open()
    }
    caption: "Menu/slotsTitle"
    color: Theme.green
    onCloseRequested: chooseCharacter.Close()

    Deferred {
        id: content
        width: parent.width
        sourceComponent: ColumnLayout {
            id: list
            readonly property alias chooseCharacter: chooseCharacter
            readonly property var cards: [slot0.info, slot1.info, slot2.info, slot3.info]
            spacing: Theme.gap

            ChooseCharacter {
                id: chooseCharacter
                panelAnimator: sheet.animator
                startGame: sheet.characterSheet.startGame
                charactersInfo: list.cards
                addCharacter: newCharacter
            }
            GameReady { initializables: [chooseCharacter] }
            SlotCard { id: slot0; objectName: "menu.slot0"; Layout.fillWidth: true; onPointerClickEvent: sheet.characterSheet.startGame.SetContinueGame(0) }
            SlotCard { id: slot1; objectName: "menu.slot1"; Layout.fillWidth: true; onPointerClickEvent: sheet.characterSheet.startGame.SetContinueGame(1) }
            SlotCard { id: slot2; objectName: "menu.slot2"; Layout.fillWidth: true; onPointerClickEvent: sheet.characterSheet.startGame.SetContinueGame(2) }
            SlotCard { id: slot3; objectName: "menu.slot3"; Layout.fillWidth: true; onPointerClickEvent: sheet.characterSheet.startGame.SetContinueGame(3) }
            TextButton {
                id: newCharacter
                objectName: "menu.new"
                Layout.fillWidth: true
                Layout.topMargin: 4
                color: Theme.green
                caption: "Menu/newCharacter"
                onPointerClickEvent: sheet.characterSheet.startGame.SetNewGame()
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
}
