import QtQuick
import Doorstep
import Doorstep.Engine

// A panel: a header bar in the panel's colour with its title and a round close button, over a paper
// body. What it holds goes into the body; the panel grows with it unless given a height.
Item {
    id: panel
    property string caption
    property string text
    property color color: Theme.rust
    property bool closable: true
    default property alias content: body.data
    readonly property alias body: body
    readonly property alias titleLabel: title
    readonly property real headerHeight: 64
    signal closeRequested()

    implicitWidth: 360
    implicitHeight: headerHeight + body.implicitHeight + Theme.padding * 2

    // A soft drop below, as if the sheet lay on the scene.
    Rectangle {
        anchors.fill: frame
        anchors.topMargin: 6
        anchors.bottomMargin: -6
        radius: Theme.radiusLarge
        color: Theme.shadow
    }
    Rectangle {
        id: frame
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.paper
        border.color: Qt.darker(Theme.paper, 1.08)
        border.width: 1
    }
    Rectangle {
        id: header
        width: parent.width
        height: panel.headerHeight
        radius: Theme.radiusLarge
        color: panel.color
        // Square lower corners where the header meets the body.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.radiusLarge
            color: panel.color
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            color: Qt.darker(panel.color, 1.25)
        }
        Label {
            id: title
            objectName: panel.objectName !== "" ? panel.objectName + ".title" : ""
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.right: panel.closable ? close.left : parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            caption: panel.caption
            text: panel.text
            font: Theme.titleFont
            color: Theme.textOn(panel.color)
            wrap: false
            fit: true
        }
        RoundButton {
            id: close
            objectName: panel.objectName !== "" ? panel.objectName + ".close" : ""
            visible: panel.closable
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            color: Qt.darker(panel.color, 1.3)
            onPointerClickEvent: panel.closeRequested()
        }
    }
    Item {
        id: body
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.padding
        implicitHeight: childrenRect.height
    }
}
