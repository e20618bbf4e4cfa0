import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// A story event: the place, up to three people standing in it, and below them who speaks and what they
// say, typed out; a tap on the words shows them whole, and then the answers come. The game scene puts
// `events` in its start list.
Item {
    id: screen
    readonly property alias events: events

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "event.scrim" }
        Item {
            id: card
            objectName: "event"
            anchors.centerIn: parent
            width: Math.min(parent.width - 24, 384)
            height: Math.min(parent.height - 110, 660)
            Rectangle { anchors.fill: parent; anchors.topMargin: 6; anchors.bottomMargin: -6; radius: Theme.radiusLarge; color: Theme.shadow }
            Rectangle {
                id: stage
                width: parent.width
                height: parent.height * 0.5
                radius: Theme.radiusLarge
                color: Theme.ink
                clip: true
                Image {
                    id: background
                    objectName: "event.background"
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop
                    sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale))
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.height * 0.35
                    gradient: Gradient {
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 1; color: Qt.rgba(0.17, 0.16, 0.2, 0.6) }
                    }
                }
                // The people met: one in the middle, two at the sides, or all three.
                EventOpponent { id: left; objectName: "event.opponent.1"; anchors.left: parent.left; anchors.leftMargin: 8; size: parent.height * 0.62 }
                EventOpponent { id: right; objectName: "event.opponent.2"; anchors.right: parent.right; anchors.rightMargin: 8; size: parent.height * 0.62 }
                EventOpponent { id: middle; objectName: "event.opponent.0"; anchors.horizontalCenter: parent.horizontalCenter; size: parent.height * 0.72 }
                RoundButton {
                    objectName: "event.close"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 8
                    color: Qt.rgba(0, 0, 0, 0.35)
                    onPointerClickEvent: events.Close()
                }
            }
            Rectangle {
                id: words
                anchors.top: stage.bottom
                anchors.topMargin: -Theme.radiusLarge
                anchors.bottom: parent.bottom
                width: parent.width
                radius: Theme.radiusLarge
                color: Theme.paper
                Flickable {
                    id: flick
                    anchors.fill: parent
                    anchors.margins: Theme.padding
                    contentHeight: column.height
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    Column {
                        id: column
                        width: flick.width
                        spacing: 10
                        Label {
                            id: name
                            objectName: "event.name"
                            width: parent.width
                            font: Theme.headingFont
                            color: Theme.rust
                        }
                        Item {
                            width: parent.width
                            height: said.implicitHeight
                            Label {
                                id: said
                                objectName: "event.message"
                                width: parent.width
                                font: Theme.bodyFont
                                lineHeight: 1.2
                                color: Theme.ink
                            }
                            // A tap on the words shows them whole.
                            ButtonEventTrigger {
                                objectName: "event.words"
                                anchors.fill: parent
                                pressSound: ""
                                visible: writer.writing
                                onPointerClickEvent: writer.ForceComplete()
                            }
                        }
                        TextButton {
                            id: skip
                            objectName: "event.skip"
                            width: parent.width
                            caption: "Story/skip"
                            color: Theme.rust
                            onPointerClickEvent: writer.ForceComplete()
                            UITextButton {
                                id: skipUi
                                eventTrigger: skip
                                image: skip
                                textTmp: skip.label
                                interactableColors: [skip.color, Theme.disabled]
                                interactableTextColors: [Theme.white, Theme.muted]
                            }
                        }
                        EventAnswer { id: answer0; objectName: "event.answer.0" }
                        EventAnswer { id: answer1; objectName: "event.answer.1" }
                        EventAnswer { id: answer2; objectName: "event.answer.2" }
                    }
                }
            }
        }
    }
    TextWriter { id: writer; textTmp: said; writeSpeed: 0.03; onEndEvent: events.OnWriterEnd() }
    FirebaseAnalyticsSender { id: analytics }
    EventAnswers { eventManager: events }
    PanelMotion { id: motion; panel: sheet; card: card; blocker: scrim }
    EventManager {
        id: events
        objectName: "event.panel"
        panelAnimator: motion.animator
        opponentMessageWriter: writer
        opponentNameTmp: name
        backgroundImg: background
        skipWrite: skipUi
        opponents: [
            { animator: middle.animator, image: middle.image },
            { animator: left.animator, image: left.image },
            { animator: right.animator, image: right.image }
        ]
        answers: [
            { button: answer0.uiButton, constructor: answer0.sequence },
            { button: answer1.uiButton, constructor: answer1.sequence },
            { button: answer2.uiButton, constructor: answer2.sequence }
        ]
        firebaseAnalyticsSender: analytics
    }
}
