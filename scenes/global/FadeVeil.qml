import QtQuick
import Doorstep.Game.UI

// A full-screen colour that fades in and out: flashes of the one-shot effects, a sale. It takes every
// touch while it shows.
Item {
    id: veil
    readonly property alias transition: transition
    visible: false

    MouseArea { anchors.fill: parent }
    Rectangle {
        id: image
        anchors.fill: parent
        color: "transparent"
    }
    FadeTransition {
        id: transition
        gameObject: veil
        image: image
    }
}
