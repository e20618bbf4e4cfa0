import QtQuick
import Doorstep
import Doorstep.Framework
import Doorstep.Game.UI

// A category's tab in the bottom bar: its picture on a paper chip while its page is on show.
Item {
    id: tab
    property string category
    property bool current: false
    readonly property alias button: iconButton
    implicitWidth: Theme.targetMinimum
    implicitHeight: 56

    ButtonEventTrigger {
        id: trigger
        objectName: "main.tab." + tab.category
        anchors.fill: parent
        Rectangle {
            anchors.centerIn: parent
            width: 44
            height: 48
            radius: Theme.radius
            color: tab.current ? Theme.paper : "transparent"
            scale: trigger.pressed ? 0.92 : 1
            Icon {
                id: picture
                anchors.centerIn: parent
                width: 30
                height: 30
                kind: "categories"
                name: tab.category
                opacity: tab.current ? 1 : 0.8
            }
        }
    }
    UIIconButton { id: iconButton; eventTrigger: trigger; image: picture; interactableColors: ["#FFFFFF", "#9A95A6"] }
}
