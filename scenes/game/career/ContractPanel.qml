import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// The contract of a full-time job, on paper: the job and what it asks and pays, a line to sign, and the
// stamp that comes down once it is signed. The held job's contract offers to quit instead.
Item {
    id: screen
    required property UICharacterComment characterComment
    readonly property alias jobStart: jobStart

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "contract.scrim" }
        Rectangle {
            id: paper
            objectName: "contract"
            anchors.centerIn: parent
            width: Math.min(parent.width - 32, 360)
            height: column.implicitHeight + 2 * Theme.padding
            radius: 6
            color: Theme.field
            border.color: Theme.wellEdge
            border.width: 1
            // A ruled margin down the left, as on a printed form.
            Rectangle { x: 22; width: 1.5; height: parent.height; color: "#E8B9B0" }
            Column {
                id: column
                x: Theme.padding + 18
                y: Theme.padding
                width: parent.width - x - Theme.padding
                spacing: 10
                Label { width: parent.width; caption: "Career/contractTitle"; font: Theme.captionFont; color: Theme.muted }
                Label { objectName: "contract.name"; width: parent.width; text: jobStart.jobName; font: Theme.titleFont; color: Theme.ink }
                Label { objectName: "contract.description"; width: parent.width; text: jobStart.jobDescription; font: Theme.bodyFont; color: Theme.ink }
                Rectangle { width: parent.width; height: 1; color: Theme.wellEdge }
                Label { objectName: "contract.terms"; width: parent.width; text: jobStart.jobTerms; font: Theme.bodyFont; color: Theme.ink }
                Item {
                    width: parent.width
                    height: 96
                    ButtonEventTrigger {
                        id: signature
                        objectName: "contract.sign"
                        x: 0
                        width: parent.width * 0.62
                        height: parent.height
                        interactable: jobStart.signatureInteractable
                        onPointerClickEvent: jobStart.SetSignature()
                        Rectangle { anchors.bottom: parent.bottom; anchors.bottomMargin: 22; width: parent.width; height: 1.5; color: Theme.ink }
                        Label {
                            anchors.bottom: parent.bottom
                            visible: jobStart.signature === ""
                            caption: "Career/signHere"
                            font: Theme.captionFont
                            color: Theme.muted
                        }
                        Icon {
                            objectName: "contract.signature"
                            visible: jobStart.signature !== ""
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 14
                            width: parent.width
                            height: 64
                            kind: "paper"
                            name: jobStart.signature
                        }
                    }
                    Icon {
                        id: stamp
                        objectName: "contract.stamp"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 92
                        height: 92
                        kind: "paper"
                        name: "stamp1"
                        opacity: jobStart.stamped ? 0.9 : 0
                        rotation: -14
                        scale: jobStart.stamped ? 1 : 1.6
                        Behavior on opacity { NumberAnimation { duration: Theme.panelDuration } }
                        Behavior on scale { NumberAnimation { duration: Theme.panelDuration; easing.type: Easing.OutBack } }
                    }
                }
                Row {
                    width: parent.width
                    spacing: Theme.gap
                    TextButton {
                        objectName: "contract.confirm"
                        width: (parent.width - Theme.gap) * 0.58
                        text: jobStart.confirmText
                        interactable: jobStart.confirmInteractable
                        color: Theme.red
                        onPointerClickEvent: jobStart.QuitJob()
                    }
                    TextButton {
                        objectName: "contract.close"
                        width: (parent.width - Theme.gap) * 0.42
                        caption: jobStart.signature !== "" && !jobStart.confirmInteractable ? "Career/close" : "Career/back"
                        interactable: jobStart.cancelInteractable || jobStart.stamped
                        color: Theme.blue
                        onPointerClickEvent: jobStart.Close()
                    }
                }
            }
        }
    }
    PanelMotion { id: motion; panel: sheet; card: paper; blocker: scrim }
    ShowMessageTrigger { id: message; characterComment: screen.characterComment }
    JobStart {
        id: jobStart
        objectName: "contract.panel"
        showMessage: message
        panelAnimator: motion.animator
        writeSprites: ["signature1", "signature2", "signature3"]
        visits: "Career/visits"
        difficulty: "Career/difficulty"
        difficultysToEnum: ["Career/easy", "Career/normal", "Career/hard"]
        salary: "Career/salary"
        setWrite: "Career/setWrite"
        quitJob: "Career/quitJob"
        back: "Career/back"
        money: "Career/money"
        alreadyWorking: "Career/alreadyWorking"
        animationDelay: 0.5
    }
}
