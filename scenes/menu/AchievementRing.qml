import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI

// The share of all achievements that are done, as a ring with the count inside.
Item {
    id: ring
    property real progress
    property alias text: label.text

    UILine { id: track; anchors.fill: parent; anchors.margins: 4; widthScale: 3; startColor: Theme.well; endColor: Theme.well }
    UILineDrawer { ulLine: track; drawType: UILineDrawer.Circle }
    UILine { id: fill; anchors.fill: track; widthScale: 3; endRatio: 0 }
    UILineDrawer { id: fillDrawer; ulLine: fill; drawType: UILineDrawer.Circle }
    UIProgress { lineDrawer: fillDrawer; colorArray: ["#5B8CC2", Theme.blue]; progress: ring.progress }
    Label {
        id: label
        objectName: ring.objectName + ".text"
        anchors.centerIn: parent
        width: parent.width - 20
        plain: true
        font: Theme.headingFont
        color: Theme.ink
        horizontalAlignment: Qt.AlignHCenter
        wrap: false
        fit: true
    }
}
