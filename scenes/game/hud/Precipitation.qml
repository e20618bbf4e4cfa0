import QtQuick
import Doorstep.Game.UI

// Rain, snow or hail over the city, with a vignette of the weather's colour. The weather sets the
// particles' look and eases their emission in and out.
Item {
    id: layer
    readonly property alias particles: particles
    readonly property alias vignette: vignette
    enabled: false

    Rectangle {
        id: vignette
        objectName: "hud.weatherVignette"
        anchors.fill: parent
        color: "transparent"
        gradient: Gradient {
            GradientStop { position: 0.0; color: vignette.color }
            GradientStop { position: 0.35; color: "transparent" }
            GradientStop { position: 0.8; color: "transparent" }
            GradientStop { position: 1.0; color: vignette.color }
        }
    }
    ParticleSystem {
        id: particles
        objectName: "hud.precipitation"
        // Wider and taller than the screen, so slanted drops still cover it.
        anchors.centerIn: parent
        width: parent.width * 1.4
        height: parent.height * 1.2
        visible: false
        rotation: 8
        startSpeed: 760
        startLifetime: 2
        startSize: Qt.size(2.5, 20)
        startColor: Qt.rgba(0.82, 0.9, 1, 0.75)
    }
}
