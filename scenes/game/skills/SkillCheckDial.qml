import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Simulation

// The timing dial of work, crafting and mending: the needle sweeps once round, clockwise from the top,
// and the player stops it inside the green arc. The arc and the needle are drawn from what the rules
// count, so what shows is what scores.
Item {
    id: dial
    readonly property alias skillCheck: skillCheck
    visible: false

    Scrim { id: scrim; objectName: "skillCheck.scrim" }
    Panel {
        id: panel
        objectName: "skillCheck"
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 340)
        caption: "Skills/checkTitle"
        color: Theme.blue
        closable: false

        Column {
            width: parent.width
            spacing: Theme.padding
            Item {
                id: face
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                height: 220
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.well
                    border.color: Theme.wellEdge
                    border.width: 3
                }
                DialMarks { anchors.fill: parent; anchors.margins: 12; count: 24 }
                Rectangle {
                    // The track the arc lies on: the same circle as the arc's.
                    anchors.fill: zone
                    radius: width / 2
                    color: "transparent"
                    border.color: Theme.wellEdge
                    border.width: zone.width / 2 / 1.15 * 0.3
                }
                UILine {
                    id: zone
                    objectName: "skillCheck.zone"
                    anchors.fill: parent
                    anchors.margins: 20
                    widthScale: 3
                    startColor: Qt.darker(Theme.fillGood, 1.25)
                    endColor: Theme.fillGood
                }
                Item {
                    id: needle
                    objectName: "skillCheck.needle"
                    anchors.fill: parent
                    Rectangle {
                        x: parent.width / 2 - width / 2
                        y: 14
                        width: 6
                        height: parent.height / 2 - 14
                        radius: 3
                        color: Theme.ink
                    }
                    Rectangle {
                        x: parent.width / 2 - width / 2
                        y: 10
                        width: 14
                        height: 14
                        radius: 7
                        color: Theme.red
                        border.color: Theme.ink
                        border.width: 2
                    }
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 26
                    height: 26
                    radius: 13
                    color: Theme.ink
                    border.color: Theme.paper
                    border.width: 3
                }
            }
            TextButton {
                objectName: "skillCheck.stop"
                width: parent.width
                caption: "Skills/checkStop"
                color: Theme.rust
                interactable: skillCheck.isRunning
                onPointerDownEvent: skillCheck.SkillcheckPressed()
            }
        }
    }

    LocalChangeableAnimation {
        id: needleAnimation
        target: needle
        pattern {
            behaviour: MovePattern.OneShort
            operation: LocalChangeablePattern.Rotate
            moveingPlatformPosition: [TweenableVector { positionToGoLocal: Qt.vector3d(0, 0, -360); duration: 1 }]
        }
    }
    SoundPlayer { id: pressed; sound: AudioLibraryKeys.ButtonPress }
    SoundPlayer { id: tick; sound: AudioLibraryKeys.Scroll }
    PanelMotion { id: motion; panel: dial; card: panel; blocker: scrim }
    SkillCheck {
        id: skillCheck
        objectName: "skillCheck.dial"
        animator: motion.animator
        uiLine: zone
        pressedSound: pressed
        scrollSound: tick
        animation: needleAnimation
        checkmarkTransform: needle
    }
}
