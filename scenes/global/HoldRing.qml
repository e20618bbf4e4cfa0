import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI

// The hold of the game: a ring under the finger that fills while the finger stays put, and goes the
// moment it strays or lets go. It lies over every scene and takes no touches.
Item {
    id: layer
    anchors.fill: parent
    readonly property alias holdable: holdable

    Item {
        id: circle
        objectName: "hold.circle"
        visible: false
        width: 100
        height: 100
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.87
            height: width
            radius: width / 2
            color: Qt.rgba(1, 1, 1, 0.16)
            border.color: Qt.rgba(1, 1, 1, 0.5)
            border.width: 2
        }
        UILine { id: ring; anchors.fill: parent; roundCaps: true }
        UILineRendererAnimator { id: animator; rect: circle; lineRenderer: ring; drawMode: UILineRendererAnimator.Circle }
    }
    Holdable { id: holdable; lineRendererAnimator: animator; holdableRect: circle }
}
