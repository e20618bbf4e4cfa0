import QtQuick
import Doorstep
import Doorstep.Engine

// A list that scrolls when it holds more than it shows, and says so: a bar at its side and a fade at
// the edge where more waits. An empty list says why it is empty.
Item {
    id: root
    property alias model: list.model
    property alias delegate: list.delegate
    property alias spacing: list.spacing
    property alias count: list.count
    readonly property alias view: list
    property string emptyCaption
    property string emptyText
    property color background: Theme.paper
    readonly property bool scrolls: list.contentHeight > list.height + 1

    implicitWidth: 320
    implicitHeight: 240

    ListView {
        id: list
        anchors.fill: parent
        anchors.rightMargin: root.scrolls ? 10 : 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        spacing: Theme.gap
    }
    // The fades hint at what lies above and below.
    Rectangle {
        anchors.top: list.top
        width: list.width
        height: 18
        visible: root.scrolls && !list.atYBeginning
        gradient: Gradient {
            GradientStop { position: 0; color: root.background }
            GradientStop { position: 1; color: Qt.rgba(root.background.r, root.background.g, root.background.b, 0) }
        }
    }
    Rectangle {
        anchors.bottom: list.bottom
        width: list.width
        height: 26
        visible: root.scrolls && !list.atYEnd
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(root.background.r, root.background.g, root.background.b, 0) }
            GradientStop { position: 1; color: root.background }
        }
    }
    Rectangle {
        id: rail
        visible: root.scrolls
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 5
        radius: 2.5
        color: Theme.well
        Rectangle {
            width: parent.width
            radius: parent.radius
            color: Theme.muted
            height: Math.max(24, rail.height * list.visibleArea.heightRatio)
            y: Math.min(rail.height - height, rail.height * list.visibleArea.yPosition)
        }
    }
    Label {
        objectName: root.objectName !== "" ? root.objectName + ".empty" : ""
        visible: list.count === 0 && (root.emptyCaption !== "" || root.emptyText !== "")
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.padding, 280)
        caption: root.emptyCaption
        text: root.emptyText
        font: Theme.bodyFont
        color: Theme.muted
        horizontalAlignment: Qt.AlignHCenter
    }
}
