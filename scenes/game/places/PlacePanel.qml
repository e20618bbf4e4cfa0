import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// The panel of a place to eat or unwind (the canteen, the pasty shop, the burger bar, a walk with
// friends, the club): the place in its colours and what there is to have, each for what it costs. The
// place's controller opens it on arrival; the game scene puts `provider` in its start list before it.
Item {
    id: screen
    anchors.fill: parent
    required property UIPlayer uiPlayer
    required property UICharacterComment characterComment
    readonly property alias category: category
    readonly property alias provider: provider

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "place.scrim"; onPointerClickEvent: category.Clear() }
        Panel {
            id: panel
            objectName: "place"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            width: Math.min(parent.width - 24, 384)
            onCloseRequested: category.Clear()

            Column {
                width: parent.width
                spacing: 12
                Row {
                    width: parent.width
                    spacing: 12
                    Rectangle {
                        id: outline
                        width: 64
                        height: 64
                        radius: Theme.radius
                        color: Theme.fillWarn
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 3
                            radius: Theme.radius - 3
                            color: Theme.paper
                            Icon {
                                anchors.centerIn: parent
                                width: 48
                                height: 48
                                kind: "minicategories"
                                name: category.categoryName
                            }
                        }
                    }
                    Label {
                        width: parent.width - 76
                        anchors.verticalCenter: parent.verticalCenter
                        caption: "Places/miniHint"
                        font: Theme.bodyFont
                        color: Theme.muted
                    }
                }
                PlaceAction { id: first; objectName: "place.action0"; color: Theme.green }
                PlaceAction { id: second; objectName: "place.action1"; color: Theme.blue }
                PlaceAction { id: third; objectName: "place.action2"; color: Theme.rust }
                PlaceAction { id: fourth; objectName: "place.action3"; color: Theme.violet }
            }
        }
    }
    PanelMotion { id: motion; panel: sheet; card: panel; blocker: scrim }

    GameTriggersConstructorProvider {
        id: provider
        uiPlayer: screen.uiPlayer
        triggers: [first.sequence, second.sequence, third.sequence, fourth.sequence, noMoney]
    }
    SoundPlayer { id: sound }
    ShowMessageTrigger { id: message; characterComment: screen.characterComment }
    GameTriggersConstructor {
        id: noMoney
        objectName: "place.noMoney"
        ShowMessageConstructable {
            showMessageTrigger: message
            // A pop-up over the panel, where it can be read.
            messageType: 0
            messageString: "Places/noMoneyMeal"
            stringSplit: true
        }
    }
    MiniCategory {
        id: category
        objectName: "place.panel"
        buttons: [
            { "button": first.uiButton, "constructor": first.sequence },
            { "button": second.uiButton, "constructor": second.sequence },
            { "button": third.uiButton, "constructor": third.sequence },
            { "button": fourth.uiButton, "constructor": fourth.sequence }
        ]
        categoryOutline: outline
        categoryBackground: panel
        categoryTmp: panel.titleLabel
        soundPlayer: sound
        panelAnimator: motion.animator
        noMoneySequence: noMoney
        messageTrigger: message
    }
}
