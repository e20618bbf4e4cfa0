import QtQuick
import QtQuick.Window

Window {
    id: window
    width: 400
    height: 800
    visible: true
    title: "Doorstep"
    color: Theme.ink

    Text {
        objectName: "menu.title"
        anchors.centerIn: parent
        text: "Doorstep"
        color: Theme.paper
        font.family: Theme.fontFamily
        font.pixelSize: 44
        font.weight: Font.ExtraBold
    }
}
