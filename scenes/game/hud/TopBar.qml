import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// The top of the main screen: the level ring, the money, the clock and the pause button.
Item {
    id: bar
    readonly property alias level: ring.level
    readonly property alias money: moneyPill
    readonly property alias clockLabel: clock
    readonly property alias previewLabel: preview
    readonly property alias previewAnimator: bubbleAnimator
    readonly property alias previewAnimation: previewColor
    readonly property alias gainColors: gain
    readonly property alias lossColors: loss
    readonly property alias levelButton: ring
    signal pauseRequested()
    implicitHeight: 52

    LevelRing {
        id: ring
        objectName: "hud.level"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
    }
    MoneyPill {
        id: moneyPill
        anchors.left: ring.right
        anchors.leftMargin: 8
        anchors.right: clockPill.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
    }
    Rectangle {
        id: clockPill
        anchors.right: pause.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        height: 44
        radius: height / 2
        color: Theme.ink
        border.color: Qt.rgba(1, 1, 1, 0.12)
        Label {
            id: clock
            objectName: "hud.clock"
            anchors.centerIn: parent
            width: parent.width - 20
            horizontalAlignment: Qt.AlignHCenter
            font: Theme.buttonFont
            color: Theme.white
            wrap: false
            fit: true
        }
    }
    // While an action's button is held, what it would pay or cost shows over the clock.
    Rectangle {
        id: bubble
        objectName: "hud.preMoneyBubble"
        visible: false
        anchors.fill: clockPill
        radius: height / 2
        color: Theme.paper
        border.color: Theme.ink
        border.width: 2
        Label {
            id: preview
            objectName: "hud.preMoney"
            anchors.centerIn: parent
            width: parent.width - 16
            horizontalAlignment: Qt.AlignHCenter
            font: Qt.font({ family: Theme.fontFamily, pixelSize: Theme.buttonSize, weight: Font.ExtraBold })
            plain: true
            wrap: false
            fit: true
        }
    }
    CanvasGroupAnimation {
        id: bubbleFade
        target: bubble
        pattern.tweenableFloatPosition: [
            TweenableFloat { value: 0 },
            TweenableFloat { value: 1; duration: 0.12; ease: TweenableValue.OutSine }
        ]
    }
    PanelAnimator { id: bubbleAnimator; panel: bubble; mainAnimation: bubbleFade }
    TextColorAnimation { id: previewColor; target: preview }
    TextColorPatternSO {
        id: gain
        pattern.behaviour: MovePattern.Loop
        pattern.tweenableFloatColors: [
            TweenableColor { value: Theme.green; duration: 0.25 },
            TweenableColor { value: "#6FA86A"; duration: 0.25 }
        ]
    }
    TextColorPatternSO {
        id: loss
        pattern.behaviour: MovePattern.Loop
        pattern.tweenableFloatColors: [
            TweenableColor { value: Theme.red; duration: 0.25 },
            TweenableColor { value: "#E07A70"; duration: 0.25 }
        ]
    }
    HudButton {
        id: pause
        objectName: "hud.pause"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        onPointerClickEvent: bar.pauseRequested()
        Row {
            anchors.centerIn: parent
            spacing: 5
            Rectangle { width: 5; height: 16; radius: 2; color: Theme.white }
            Rectangle { width: 5; height: 16; radius: 2; color: Theme.white }
        }
    }
}
