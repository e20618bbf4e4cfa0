import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// The pop-up message: a dark card near the foot of the screen that rises in, stays a couple of seconds
// and fades. It never takes a touch, so play goes on under it.
Item {
    id: popup
    objectName: "popup"
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.leftMargin: 24
    anchors.rightMargin: 24
    y: parent.height - height - 120
    height: card.height
    visible: false
    opacity: 0
    readonly property alias message: message

    Rectangle {
        id: card
        width: parent.width
        height: line.height + 28
        radius: Theme.radius
        color: Theme.ink
        border.color: Qt.lighter(Theme.ink, 1.6)
        border.width: 1
        Label {
            id: line
            objectName: "popup.text"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 18
            anchors.verticalCenter: parent.verticalCenter
            font: Qt.font({ family: Theme.fontFamily, pixelSize: 15, weight: Font.DemiBold })
            color: Theme.paper
            horizontalAlignment: Qt.AlignHCenter
            lineHeight: 1.1
        }
    }

    CanvasGroupAnimation {
        id: fade
        target: popup
        pattern {
            behaviour: MovePattern.UntilEnd
            tweenableFloatPosition: [
                TweenableFloat { value: 0 },
                TweenableFloat { value: 1; duration: 0.18; ease: TweenableValue.OutQuad },
                TweenableFloat { value: 1; duration: 2.4 },
                TweenableFloat { value: 0; duration: 0.35; ease: TweenableValue.InQuad }
            ]
        }
    }
    LocalChangeableAnimation {
        id: rise
        target: card
        pattern {
            behaviour: MovePattern.UntilEnd
            operation: LocalChangeablePattern.Move
            moveingPlatformPosition: [
                TweenableVector { positionToGoLocal: Qt.vector3d(0, -14, 0) },
                TweenableVector { positionToGoLocal: Qt.vector3d(0, 0, 0); duration: 0.24; ease: TweenableValue.OutBack }
            ]
        }
    }
    AdaptiveMessage {
        id: message
        objectName: "popup.message"
        panel: popup
        txtMessage: line
        animations: [fade, rise]
    }
}
