import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.Activities

// The letter at the end of a course, on the institution's paper: a header in green for a pass or red for
// an expulsion, the text, the head's name, a line to sign and the stamp that follows.
Item {
    id: screen
    readonly property alias expelled: expelled

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "letter.scrim" }
        Rectangle {
            id: paper
            objectName: "letter"
            anchors.centerIn: parent
            width: Math.min(parent.width - 32, 360)
            height: column.implicitHeight + 2 * Theme.padding + 20
            radius: 6
            color: Theme.field
            border.color: Theme.wellEdge
            Rectangle {
                width: parent.width
                height: 20
                radius: 6
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: expelled.isPositive ? Theme.green : Theme.red }
                    GradientStop { position: 1; color: expelled.isPositive ? Theme.fillGood : Theme.fillWarn }
                }
            }
            Column {
                id: column
                x: Theme.padding
                y: Theme.padding + 20
                width: parent.width - 2 * Theme.padding
                spacing: 10
                Label { objectName: "letter.header"; width: parent.width; text: expelled.header; font: Theme.titleFont; color: expelled.isPositive ? Theme.green : Theme.red }
                Label { objectName: "letter.text"; width: parent.width; text: expelled.description; font: Theme.bodyFont; color: Theme.ink }
                Item {
                    width: parent.width
                    height: 100
                    ButtonEventTrigger {
                        objectName: "letter.sign"
                        width: parent.width * 0.6
                        height: parent.height
                        interactable: expelled.signatureInteractable
                        onPointerClickEvent: expelled.SetSignature()
                        Icon {
                            visible: expelled.signature !== ""
                            anchors.bottom: line.top
                            width: parent.width
                            height: 56
                            kind: "paper"
                            name: expelled.signature
                        }
                        Rectangle { id: line; anchors.bottom: rector.top; anchors.bottomMargin: 4; width: parent.width; height: 1.5; color: Theme.ink }
                        Label {
                            id: rector
                            objectName: "letter.rector"
                            anchors.bottom: parent.bottom
                            width: parent.width
                            text: expelled.rector
                            font: Theme.captionFont
                            color: Theme.muted
                        }
                        Label {
                            anchors.bottom: line.top
                            anchors.bottomMargin: 4
                            visible: expelled.signature === ""
                            caption: "Career/signLetter"
                            font: Theme.captionFont
                            color: Theme.muted
                        }
                    }
                    Icon {
                        objectName: "letter.stamp"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 92
                        height: 92
                        kind: "paper"
                        name: expelled.isPositive ? "stamp2" : "stamp3"
                        rotation: 12
                        opacity: expelled.stamped ? 0.9 : 0
                        scale: expelled.stamped ? 1 : 1.6
                        Behavior on opacity { NumberAnimation { duration: Theme.panelDuration } }
                        Behavior on scale { NumberAnimation { duration: Theme.panelDuration; easing.type: Easing.OutBack } }
                    }
                }
                TextButton {
                    objectName: "letter.close"
                    width: parent.width
                    caption: "Career/close"
                    interactable: expelled.stamped
                    color: Theme.blue
                    onPointerClickEvent: expelled.Close()
                }
            }
        }
    }
    PanelMotion { id: motion; panel: sheet; card: paper; blocker: scrim }
    Expelled {
        id: expelled
        objectName: "letter.panel"
        panelAnimator: motion.animator
        signaturesArray: ["signature1", "signature2", "signature3"]
        animationDelay: 0.5
    }
}
