import QtQuick
import QtQuick.Shapes
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// What the character says, in a paper bubble whose tail points down-left at the speaker. A tap closes it.
Item {
    id: comment
    readonly property alias characterComment: uiComment
    implicitWidth: 250
    implicitHeight: bubble.height + 12

    Item {
        id: bubble
        objectName: "hud.comment"
        width: parent.width
        height: Math.max(44, text.height + 22)
        visible: false
        transformOrigin: Item.BottomLeft
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.paper
            border.color: Theme.ink
            border.width: 2
        }
        Shape {
            x: 22
            y: parent.height - 2
            width: 18
            height: 12
            ShapePath {
                fillColor: Theme.paper
                strokeColor: Theme.ink
                strokeWidth: 2
                joinStyle: ShapePath.RoundJoin
                startX: 0; startY: 0
                PathLine { x: 2; y: 12 }
                PathLine { x: 16; y: 0 }
            }
        }
        Label {
            id: text
            objectName: "hud.commentText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 12
            anchors.verticalCenter: parent.verticalCenter
            font: Theme.bodyFont
            color: Theme.ink
        }
        TapHandler { onTapped: uiComment.Close() }
    }
    // It pops up from its tail and shrinks back into it.
    LocalChangeableAnimation {
        id: pop
        target: bubble
        pattern.operation: LocalChangeablePattern.Scale
        pattern.moveingPlatformPosition: [
            TweenableVector { positionToGoLocal: Qt.vector3d(0.6, 0.6, 1) },
            TweenableVector { positionToGoLocal: Qt.vector3d(1, 1, 1); duration: Theme.panelSeconds; ease: TweenableValue.OutBack }
        ]
    }
    PanelAnimator { id: bubbleAnimator; panel: bubble; mainAnimation: pop }
    UICharacterComment { id: uiComment; panelAnimator: bubbleAnimator; contentTmp: text }
}
