import QtQuick
import Doorstep

// One of the people met in a story event, standing at the bottom of the scene; it comes and goes
// through its own animator.
Item {
    id: opponent
    property real size: 160
    readonly property alias animator: motion.animator
    readonly property alias image: picture
    anchors.bottom: parent ? parent.bottom : undefined
    width: size
    height: size
    Item {
        id: shown
        anchors.fill: parent
        visible: false
        Image {
            id: picture
            objectName: opponent.objectName + ".picture"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale))
        }
    }
    PanelMotion { id: motion; panel: shown; card: picture }
}
