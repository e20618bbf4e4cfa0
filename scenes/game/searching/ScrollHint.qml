import QtQuick
import Doorstep
import Doorstep.Engine

// A soft chevron at the edge of something that scrolls, on the side there is more to see.
Rectangle {
    id: hint
    property bool mirrored: false
    width: 22
    height: 48
    radius: 11
    color: Qt.rgba(0.17, 0.16, 0.2, 0.45)
    Label {
        anchors.centerIn: parent
        text: hint.mirrored ? "‹" : "›"
        font: Theme.headingFont
        color: Theme.white
        wrap: false
    }
}
