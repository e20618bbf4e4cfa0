import QtQuick
import Doorstep
import Doorstep.Engine

// An empty place for a tile: a sunken well, with a faint picture of what goes there.
Rectangle {
    id: frame
    // The faint picture: an item's drawing, or none.
    property string hint
    width: 72
    height: 72
    radius: Theme.radius
    color: Theme.well
    border.color: Theme.wellEdge
    border.width: 2
    Icon {
        visible: frame.hint !== ""
        anchors.centerIn: parent
        width: parent.width * 0.6
        height: width
        kind: "items"
        name: frame.hint
        opacity: 0.22
    }
}
