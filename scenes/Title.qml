import QtQuick
import Doorstep
import Doorstep.Engine

// The first scene until the menu takes its place.
Item {
    Label {
        objectName: "menu.title"
        anchors.centerIn: parent
        caption: "UI/title"
        font: Qt.font({ family: Theme.fontFamily, pixelSize: 44, weight: Font.ExtraBold })
        color: Theme.paper
        wrap: false
    }
}
