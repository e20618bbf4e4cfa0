import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// An empty bottle left on the grass: it pops up, lies there a few seconds and is gone, picked up by
// somebody quicker, unless the bag sweeps over it first.
Item {
    id: bottle
    width: 48
    height: 48

    Icon {
        id: picture
        anchors.fill: parent
        kind: "search"
        name: "bottle1"
    }
    Collider2D { id: collider; radius: 18 }
    LocalChangeableAnimation {
        id: life
        target: bottle
        pattern {
            behaviour: MovePattern.UntilEnd
            operation: LocalChangeablePattern.Scale
            moveingPlatformPosition: [
                TweenableVector { positionToGoLocal: Qt.vector3d(0.2, 0.2, 1); duration: 0 },
                TweenableVector { positionToGoLocal: Qt.vector3d(1, 1, 1); duration: 0.3; ease: TweenableValue.OutBack },
                TweenableVector { positionToGoLocal: Qt.vector3d(1, 1, 1); duration: 2.6 },
                TweenableVector { positionToGoLocal: Qt.vector3d(0.05, 0.05, 1); duration: 0.35; ease: TweenableValue.InQuad }
            ]
        }
    }
    UISearchingPrefab { animation: life; collider: collider; image: picture }
}
