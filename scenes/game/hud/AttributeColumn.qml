import QtQuick
import Doorstep
import Doorstep.Game.UI

// One attribute of the head-up display: its picture with up to three trend arrows, and its bar with the
// blinking preview of what an action would change.
Item {
    id: column
    required property string attribute
    readonly property alias bar: attributeBar
    readonly property alias status: attributeStatus
    implicitWidth: 64
    implicitHeight: 44

    Item {
        id: icon
        // A picture has no tint of its own: its colour's alpha is how the arrows dim it.
        property color color: "white"
        width: 24
        height: 24
        opacity: color.a
        Icon { anchors.fill: parent; kind: "attributes"; name: column.attribute }
    }
    Row {
        anchors.left: icon.right
        anchors.leftMargin: 3
        anchors.verticalCenter: icon.verticalCenter
        spacing: 1
        TrendArrow { id: a0 }
        TrendArrow { id: a1 }
        TrendArrow { id: a2 }
    }
    UIAttributeStatus {
        id: attributeStatus
        hasIcon: true
        icon: icon
        arrows: [a0, a1, a2]
        colors: [Theme.fillGood, Theme.fillBad]
        attributeThresholds: [0.5, 1.5, 3]
    }

    Rectangle {
        id: track
        anchors.bottom: parent.bottom
        width: parent.width
        height: 9
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.14)
    }
    UILine {
        id: fill
        objectName: "hud.bar." + column.attribute
        anchors.centerIn: track
        width: track.width - track.height
        height: track.height * 2
        endRatio: 0
    }
    UILineDrawer { id: fillDrawer; ulLine: fill; drawType: UILineDrawer.Line }
    Item {
        id: preLine
        objectName: "hud.preview." + column.attribute
        anchors.fill: fill
        visible: false
        UILine { id: pre; anchors.fill: parent; endRatio: 0 }
    }
    UILineDrawer { id: preDrawer; ulLine: pre; drawType: UILineDrawer.Line }
    UIAttribute {
        id: attributeBar
        lineDrawer: fillDrawer
        preLine: preLine
        preLineDrawer: preDrawer
        attributeStatus: attributeStatus
        colors: [Theme.fillBad, Theme.fillWarn, Theme.fillGood]
        positiveAnimatedColors: ["#B8F28C", "#5E9E3C"]
        negativeAnimatedColors: ["#FFB0A0", "#9E2F26"]
    }
}
