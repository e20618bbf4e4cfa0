import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// A coin dropped by a passer-by: it falls from where it appeared down through the underpass, spinning
// a little, and is gone at the bottom unless the cap is under it.
Item {
    id: coin
    // How far it falls, in dp.
    property real fall: 600
    width: 40
    height: 40

    Icon {
        id: picture
        anchors.fill: parent
        kind: "search"
        // Small change: what a catch was worth shows over the cap once it lands.
        name: "coin1"
    }
    Collider2D { id: collider; radius: 17 }
    LocalChangeableAnimation {
        id: drop
        target: coin
        pattern {
            behaviour: MovePattern.UntilEnd
            operation: LocalChangeablePattern.Move
            moveingPlatformPosition: [
                TweenableVector { positionToGoLocal: Qt.vector3d(0, 0, 0); duration: 0 },
                TweenableVector { positionToGoLocal: Qt.vector3d(0, -coin.fall, 0); duration: 2.6; ease: TweenableValue.InQuad }
            ]
        }
    }
    UISearchingPrefab { animation: drop; collider: collider; image: picture }
}
