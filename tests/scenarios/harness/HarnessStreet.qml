import QtQuick
import Doorstep
import Doorstep.Engine

// The street under a test scene: the city, the head-up display over it and, in the middle, what the
// scene's buttons did last.
Item {
    id: street
    property string last: "none"
    readonly property alias hud: hud

    Rectangle { anchors.fill: parent; color: "#3B3A48" }
    CityBackground { anchors.left: parent.left; anchors.right: parent.right; height: parent.height * 0.5 }
    Hud { id: hud; anchors.fill: parent }
    Label {
        objectName: "harness.last"
        anchors.centerIn: parent
        text: street.last
        font: Theme.headingFont
        color: Theme.white
        wrap: false
    }
}
