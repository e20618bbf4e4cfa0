import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.Framework

// A choice stepped through with arrows, on a band that runs from its colour to a darker shade.
Rectangle {
    id: band
    readonly property alias label: label
    readonly property alias gradient: gradient
    readonly property alias back: back
    readonly property alias next: next
    signal step(int step)
    implicitHeight: Theme.target + 4
    radius: Theme.radius
    color: Theme.blue
    ImageGradient { id: gradient; gradientType: ImageGradient.Horizontal }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 2
        RoundButton { id: back; objectName: band.objectName + ".back"; color: Qt.rgba(0, 0, 0, 0.22); glyph: ""; onPointerClickEvent: band.step(-1)
            Icon { anchors.centerIn: parent; width: 20; height: 20; name: "back" } }
        Label {
            id: label
            objectName: band.objectName + ".text"
            Layout.fillWidth: true
            font: Theme.buttonFont
            color: Theme.white
            horizontalAlignment: Qt.AlignHCenter
            wrap: false
            fit: true
        }
        RoundButton { id: next; objectName: band.objectName + ".next"; color: Qt.rgba(0, 0, 0, 0.22); glyph: ""; onPointerClickEvent: band.step(1)
            Icon { anchors.centerIn: parent; width: 20; height: 20; name: "back"; rotation: 180 } }
    }
}
