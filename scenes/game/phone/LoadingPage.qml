import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI

// The phone starting up: its name and version over a bar that fills in steps.
Item {
    id: page
    readonly property alias versionLabel: version
    readonly property alias drawer: drawer

    Column {
        anchors.centerIn: parent
        width: parent.width - 24
        spacing: 10
        Label {
            id: version
            objectName: "phone.version"
            width: parent.width
            horizontalAlignment: Qt.AlignHCenter
            font: Theme.headingFont
            color: Theme.ink
            fit: true
            wrap: false
        }
        Item {
            width: parent.width
            height: 14
            Rectangle { anchors.fill: parent; radius: 7; color: "#DDE6EA" }
            UILine { id: line; anchors.fill: parent; widthScale: 1; endRatio: 0 }
            UILineDrawer { id: drawer; ulLine: line; drawType: UILineDrawer.Line }
        }
        Label {
            width: parent.width
            horizontalAlignment: Qt.AlignHCenter
            caption: "Phone/loading"
            font: Theme.captionFont
            color: Theme.muted
        }
    }
}
