import QtQuick
import QtQuick.Window
import Doorstep.Engine

// The window: the 400 × 800 dp canvas scaled to it, holding the global scene, which holds the rest.
Window {
    id: window
    property url startScene
    width: 400
    height: 800
    visible: true
    title: "Doorstep"
    color: Theme.ink

    // What a window wider than the canvas shows at its sides: the city, as the menu shows it. Its picture
    // is drawn only when the canvas leaves some of the window bare.
    readonly property bool bare: canvas.width * canvas.scale < width - 0.5 || canvas.height * canvas.scale < height - 0.5
    Rectangle { anchors.fill: parent; color: "#8FB1D8" }
    Image {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: width * 360 / 430
        fillMode: Image.PreserveAspectCrop
        visible: window.bare
        source: visible ? ContentFiles.Art("city", "morning") : ""
        sourceSize: Qt.size(Math.ceil(width), Math.ceil(height))
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height * 0.3
        color: "#3B3A48"
    }
    Canvas {
        id: canvas
        GlobalScene {
            anchors.fill: parent
            startScene: window.startScene
        }
    }
    Binding {
        target: Theme
        property: "pixelScale"
        value: canvas.pixelScale
    }
}
