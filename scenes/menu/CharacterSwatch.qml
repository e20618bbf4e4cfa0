import QtQuick
import Doorstep
import Doorstep.Engine

// The character's portrait on their colour, ringed with its darker shade.
Rectangle {
    id: swatch
    readonly property alias picture: picture
    readonly property alias ring: ring
    radius: width / 2
    color: Theme.green
    border.width: 5
    border.color: ring.color

    // Holds the darker shade; the ring is drawn with it.
    Item { id: ring; property color color: Qt.darker(Theme.green, 1.4) }
    Image {
        id: picture
        anchors.fill: parent
        anchors.margins: 8
        sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale))
        fillMode: Image.PreserveAspectFit
    }
}
