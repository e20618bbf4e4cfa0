import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework

// One of the main screen's quick buttons above the pages: a picture over a short caption.
ButtonEventTrigger {
    id: button
    property string caption
    property string icon
    property string iconKind: "ui"
    implicitWidth: 56
    implicitHeight: 58

    Column {
        anchors.centerIn: parent
        spacing: 2
        scale: button.pressed ? 0.92 : 1
        opacity: button.interactable ? 1 : 0.45
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 30
            height: 30
            kind: button.iconKind
            name: button.icon
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            width: button.width
            caption: button.caption
            font: Theme.captionFont
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            wrap: false
            fit: true
        }
    }
}
