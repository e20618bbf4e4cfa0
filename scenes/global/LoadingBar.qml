import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// The bar of a wait: a small card at the top that slides down while something loads or a time limit
// runs, and goes when it is done.
Item {
    id: root
    objectName: "loadingBar"
    anchors.horizontalCenter: parent.horizontalCenter
    y: 96
    width: parent.width - 64
    height: card.height
    visible: false
    readonly property alias loading: loading

    Rectangle {
        id: card
        width: parent.width
        height: column.implicitHeight + 26
        radius: Theme.radius
        color: Theme.paper
        border.color: Theme.wellEdge
        border.width: 1
        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Label {
                Layout.fillWidth: true
                caption: "UI/loading"
                font: Theme.captionFont
                color: Theme.muted
                horizontalAlignment: Qt.AlignHCenter
                wrap: false
            }
            ProgressBar {
                id: fill
                objectName: "loadingBar.fill"
                Layout.fillWidth: true
                color: Theme.fillWarn
            }
        }
    }

    CanvasGroupAnimation {
        id: fade
        target: root
        pattern {
            behaviour: MovePattern.UntilEnd
            tweenableFloatPosition: [
                TweenableFloat { value: 0; duration: Theme.panelSeconds; ease: TweenableValue.InQuad },
                TweenableFloat { value: 1; duration: Theme.panelSeconds; ease: TweenableValue.OutQuad }
            ]
        }
    }
    LocalChangeableAnimation {
        id: slide
        target: card
        pattern {
            behaviour: MovePattern.UntilEnd
            operation: LocalChangeablePattern.Move
            moveingPlatformPosition: [
                TweenableVector { positionToGoLocal: Qt.vector3d(0, 24, 0); duration: Theme.panelSeconds; ease: TweenableValue.InQuad },
                TweenableVector { positionToGoLocal: Qt.vector3d(0, 0, 0); duration: Theme.panelSeconds; ease: TweenableValue.OutCubic }
            ]
        }
    }
    PanelAnimator {
        id: animator
        panel: root
        mainAnimation: fade
        animations: [slide]
    }
    ProgressiveLoading {
        id: loading
        objectName: "loadingBar.action"
        animator: animator
        fill: fill
    }
}
