import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework

// A tab over a paged view: its caption in a pill that fills while its page shows.
ButtonEventTrigger {
    id: tab
    property string caption
    property bool current
    implicitWidth: Math.max(Theme.targetMinimum * 2, label.implicitWidth + 28)
    implicitHeight: Theme.targetMinimum
    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: 30
        radius: height / 2
        color: tab.current ? Theme.ink : tab.pressed ? Theme.wellEdge : Theme.well
    }
    Label {
        id: label
        anchors.centerIn: parent
        caption: tab.caption
        font: Theme.captionFont
        color: tab.current ? Theme.white : Theme.ink
        wrap: false
    }
}
