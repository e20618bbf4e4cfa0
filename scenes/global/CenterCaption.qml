import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// The caption in the middle of the screen. A jump and a swell close by themselves when done; the one
// that stays (the death screen's) waits to be closed. While it blocks, the veil takes every touch.
Item {
    id: root
    anchors.fill: parent
    readonly property alias centerText: centerText

    Scrim {
        id: blocker
        objectName: "centerText.blocker"
        visible: false
        opacity: 0.35
    }
    Item {
        id: caption
        objectName: "centerText"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, word.implicitWidth + 56)
        height: word.height + 28
        visible: false
        // An ink card under the word, so that it reads over any scene.
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: Theme.ink
            opacity: 0.88
            border.color: Qt.lighter(Theme.ink, 1.8)
            border.width: 2
        }
        Label {
            id: word
            objectName: "centerText.text"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 28
            anchors.rightMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            font: Qt.font({ family: Theme.fontFamily, pixelSize: 34, weight: Font.ExtraBold })
            color: Theme.paper
            horizontalAlignment: Qt.AlignHCenter
            lineHeight: 1.05
        }
    }

    LocalChangeableAnimation {
        id: jump
        target: caption
        pattern {
            behaviour: MovePattern.UntilEnd
            operation: LocalChangeablePattern.Scale
            moveingPlatformPosition: [
                TweenableVector { positionToGoLocal: Qt.vector3d(0.3, 0.3, 1) },
                TweenableVector { positionToGoLocal: Qt.vector3d(1.15, 1.15, 1); duration: 0.18; ease: TweenableValue.OutQuad },
                TweenableVector { positionToGoLocal: Qt.vector3d(1, 1, 1); duration: 0.12; ease: TweenableValue.InOutSine },
                TweenableVector { positionToGoLocal: Qt.vector3d(1, 1, 1); duration: 0.9 },
                TweenableVector { positionToGoLocal: Qt.vector3d(0.2, 0.2, 1); duration: 0.16; ease: TweenableValue.InBack }
            ]
        }
    }
    CanvasGroupAnimation {
        id: jumpFade
        target: caption
        pattern {
            behaviour: MovePattern.UntilEnd
            tweenableFloatPosition: [
                TweenableFloat { value: 0 },
                TweenableFloat { value: 1; duration: 0.1 },
                TweenableFloat { value: 1; duration: 1.1 },
                TweenableFloat { value: 0; duration: 0.16 }
            ]
        }
    }
    LocalChangeableAnimation {
        id: swell
        target: caption
        pattern {
            behaviour: MovePattern.UntilEnd
            operation: LocalChangeablePattern.Scale
            moveingPlatformPosition: [
                TweenableVector { positionToGoLocal: Qt.vector3d(0.7, 0.7, 1) },
                TweenableVector { positionToGoLocal: Qt.vector3d(1, 1, 1); duration: 0.6; ease: TweenableValue.OutCubic },
                TweenableVector { positionToGoLocal: Qt.vector3d(1.04, 1.04, 1); duration: 1.2; ease: TweenableValue.InOutSine }
            ]
        }
    }
    CanvasGroupAnimation {
        id: swellFade
        target: caption
        pattern {
            behaviour: MovePattern.UntilEnd
            tweenableFloatPosition: [
                TweenableFloat { value: 0 },
                TweenableFloat { value: 1; duration: 0.45; ease: TweenableValue.OutQuad },
                TweenableFloat { value: 1; duration: 1.1 },
                TweenableFloat { value: 0; duration: 0.4; ease: TweenableValue.InQuad }
            ]
        }
    }
    LocalChangeableAnimation {
        id: stay
        target: caption
        pattern {
            behaviour: MovePattern.UntilEnd
            operation: LocalChangeablePattern.Scale
            moveingPlatformPosition: [
                TweenableVector { positionToGoLocal: Qt.vector3d(0.7, 0.7, 1) },
                TweenableVector { positionToGoLocal: Qt.vector3d(1, 1, 1); duration: 0.7; ease: TweenableValue.OutCubic }
            ]
        }
    }
    CanvasGroupAnimation {
        id: stayFade
        target: caption
        pattern {
            behaviour: MovePattern.UntilEnd
            tweenableFloatPosition: [
                TweenableFloat { value: 0 },
                TweenableFloat { value: 1; duration: 0.6; ease: TweenableValue.OutQuad }
            ]
        }
    }
    Connections {
        target: jumpFade.additionalSettings
        function onAnimationEnd() { centerText.Close() }
    }
    Connections {
        target: swellFade.additionalSettings
        function onAnimationEnd() { centerText.Close() }
    }
    CenterText {
        id: centerText
        objectName: "centerText.action"
        scaleJump: [jump, jumpFade]
        scaleSmooth: [swell, swellFade]
        scaleSmoothNoHide: [stay, stayFade]
        blockRaycast: blocker
        text: caption
        textTmp: word
    }
}
