import QtQuick
import Doorstep
import Doorstep.Engine

// The scene that lives as long as the game: it holds the scene being played (the menu or the game) and,
// above it, the services that every scene shares.
LifetimeScope {
    id: global
    property url startScene

    Loader {
        id: scene
        objectName: "global.scene"
        anchors.fill: parent
        source: global.startScene
    }
}
