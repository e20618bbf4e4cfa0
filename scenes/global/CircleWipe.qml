import QtQuick
import Doorstep
import Doorstep.Game.UI

// The circle that closes over the screen between scenes, and opens again on the next one. While it is
// on screen it takes every touch.
Item {
    id: wipe
    readonly property alias transition: transition
    visible: false

    MouseArea { anchors.fill: parent }
    Rectangle {
        id: circle
        anchors.centerIn: parent
        width: 100
        height: 100
        radius: 50
        color: Theme.ink
        scale: 0
    }
    CircleTransition {
        id: transition
        gameObject: wipe
        transitionCircle: circle
        // Large enough to cover the corners of the tallest canvas.
        maxScale: Math.hypot(wipe.width, wipe.height) / 100 * 1.05
    }
}
