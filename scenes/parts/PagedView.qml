import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework

// Pages side by side that a finger swipes between; the view settles on whole pages, and the dots under
// it say how many there are and which one shows. Each page takes the view's width.
Item {
    id: root
    default property alias pages: row.data
    readonly property alias currentPage: snap.currentPage
    readonly property alias snap: snap
    readonly property real pageWidth: width
    readonly property real pageHeight: height - dots.height - Theme.gap

    implicitWidth: 320
    implicitHeight: 200

    Flickable {
        id: flick
        objectName: root.objectName !== "" ? root.objectName + ".flick" : ""
        width: root.width
        height: root.pageHeight
        contentWidth: row.width
        contentHeight: height
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        Row {
            id: row
            height: flick.height
        }
    }
    ScrollSnap {
        id: snap
        flickable: flick
    }
    Row {
        id: dots
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        height: 10
        spacing: 8
        visible: snap.pageCount > 1
        Repeater {
            model: snap.pageCount
            Rectangle {
                required property int index
                width: index === snap.currentPage ? 20 : 8
                height: 8
                radius: 4
                color: index === snap.currentPage ? Theme.ink : Theme.wellEdge
                Behavior on width { NumberAnimation { duration: Theme.pressDuration * 2 } }
            }
        }
    }
}
