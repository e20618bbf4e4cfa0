import QtQuick
import Doorstep
import Doorstep.Engine

// A small figure on the well: a caption with its values.
Rectangle {
    id: pill
    property string caption
    property var arguments: ({})
    height: 34
    radius: 17
    color: Theme.well
    Label {
        objectName: pill.objectName !== "" ? pill.objectName + ".text" : ""
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        verticalAlignment: Qt.AlignVCenter
        horizontalAlignment: Qt.AlignHCenter
        caption: pill.caption
        arguments: pill.arguments
        font: Theme.captionFont
        color: Theme.ink
        wrap: false
        fit: true
    }
}
