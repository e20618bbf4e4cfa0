import QtQuick
import Doorstep
import Doorstep.Framework

// The dark veil behind a panel or a dialog. It takes every touch, so nothing behind it is pressed.
ButtonEventTrigger {
    id: scrim
    anchors.fill: parent
    pressSound: ""
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
}
