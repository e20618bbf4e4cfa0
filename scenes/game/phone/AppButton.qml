import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework

// An app on the phone's home screen: its icon and its name.
ButtonEventTrigger {
    id: app
    property string app
    property real size: 72
    implicitWidth: size
    implicitHeight: size

    Icon {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2
        width: app.size * 0.6
        height: width
        kind: "phone"
        name: app.app
        scale: app.pressed ? 0.9 : 1
    }
    Label {
        anchors.top: icon.bottom
        anchors.topMargin: 2
        width: parent.width
        horizontalAlignment: Qt.AlignHCenter
        caption: "Phone/" + app.app
        font: Theme.captionFont
        color: Theme.ink
        wrap: false
        fit: true
    }
}
