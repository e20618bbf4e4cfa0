import QtQuick
import QtQuick.Window
import Doorstep.Engine

// The window: the 400 × 800 dp canvas scaled to it, holding the global scene, which holds the rest.
Window {
    id: window
    required property url startScene
    width: 400
    height: 800
    visible: true
    title: "Doorstep"
    color: Theme.ink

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
