import QtQuick
import Doorstep
import Doorstep.Engine

// A small rounded well that holds a fact of a street game: the clock, the counter.
Rectangle {
    id: chip
    property string icon
    default property alias content: row.data
    implicitWidth: row.implicitWidth + 24
    height: 36
    radius: height / 2
    color: Theme.well
    border.color: Theme.wellEdge
    border.width: 1
    Row {
        id: row
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Icon {
            visible: chip.icon !== ""
            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter
            name: chip.icon
        }
    }
}
