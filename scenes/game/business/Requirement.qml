import QtQuick
import Doorstep
import Doorstep.Engine

// What the next business of a fraction asks: a lock and the reputation it needs.
Rectangle {
    id: requirement
    readonly property alias label: text
    height: text.implicitHeight + 20
    radius: Theme.radiusSmall
    color: Theme.well
    border.color: Theme.wellEdge

    Icon { id: lock; x: 10; anchors.verticalCenter: parent.verticalCenter; width: 22; height: 22; name: "lock" }
    Label {
        id: text
        objectName: requirement.objectName !== "" ? requirement.objectName + ".text" : ""
        anchors.left: lock.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        font: Theme.smallFont
        color: Theme.muted
    }
}
