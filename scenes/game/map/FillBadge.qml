import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI

// The badge over a pin: the place's own picture on a round paper tile and, for a trash can seen through
// the right gadget, a ring round it that shows how full the can is.
Item {
    id: badge
    objectName: "map.badge"
    width: 26
    height: 26

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: width / 2
        color: Theme.paper
        border.color: Theme.ink
        border.width: 2
    }
    Image {
        id: picture
        anchors.centerIn: parent
        width: 16
        height: 16
        sourceSize: Qt.size(Math.ceil(width * 3 * Theme.pixelScale), Math.ceil(height * 3 * Theme.pixelScale))
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
    Item {
        id: ring
        objectName: "map.fill"
        anchors.fill: parent
        visible: false
        UILine {
            id: track
            anchors.fill: parent
            widthScale: 1.4
            startColor: Qt.rgba(0.17, 0.16, 0.2, 0.35)
            endColor: Qt.rgba(0.17, 0.16, 0.2, 0.35)
        }
        UILineDrawer { ulLine: track; drawType: UILineDrawer.Circle }
        UILine {
            id: level
            anchors.fill: parent
            widthScale: 1.4
            endRatio: 0
        }
        UILineDrawer { id: levelDrawer; ulLine: level; drawType: UILineDrawer.Circle }
    }
    UIImageWithFill {
        fill: ring
        uiLineDrawer: levelDrawer
        image: picture
        durabilityColors: [Theme.fillBad, Theme.fillWarn, Theme.fillGood]
    }
}
