import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Simulation

// Rain, snow or hail over the city, with a vignette of the weather's colour. The weather sets the
// particles' look and eases their emission in and out.
Item {
    id: layer
    readonly property alias particles: particles
    readonly property alias vignette: vignette
    // The look of each kind of precipitation, for the weather.
    readonly property list<PrecipitationSettings> configs: [
        PrecipitationSettings { precipitation: 1; emissionRateOverTime: 35; startSize: Qt.vector3d(2.5, 20, 1); startLifetime: 2
            particleColor: Qt.rgba(0.82, 0.9, 1, 0.7); vignetteColor: Qt.rgba(0.35, 0.45, 0.6, 0.25)
            hasAmbienceSound: true; ambienceSound: AudioLibraryKeys.Rain },
        PrecipitationSettings { precipitation: 2; emissionRateOverTime: 90; startSize: Qt.vector3d(3, 26, 1); startLifetime: 2
            particleColor: Qt.rgba(0.82, 0.9, 1, 0.8); vignetteColor: Qt.rgba(0.2, 0.28, 0.45, 0.45); lightningEffect: true
            hasAmbienceSound: true; ambienceSound: AudioLibraryKeys.Rain },
        PrecipitationSettings { precipitation: 3; emissionRateOverTime: 30; startSize: Qt.vector3d(6, 6, 1); startLifetime: 2.5
            particleColor: Qt.rgba(1, 1, 1, 0.9); vignetteColor: Qt.rgba(0.85, 0.9, 1, 0.25); transformRotationZ: 4 },
        PrecipitationSettings { precipitation: 4; emissionRateOverTime: 80; startSize: Qt.vector3d(8, 8, 1); startLifetime: 2.5
            particleColor: Qt.rgba(1, 1, 1, 0.95); vignetteColor: Qt.rgba(0.85, 0.9, 1, 0.45); transformRotationZ: 12 },
        PrecipitationSettings { precipitation: 5; emissionRateOverTime: 60; startSize: Qt.vector3d(5, 5, 1); startLifetime: 1.5
            particleColor: Qt.rgba(0.92, 0.96, 1, 1); vignetteColor: Qt.rgba(0.6, 0.68, 0.8, 0.4); lightningEffect: true }
    ]
    enabled: false

    // The weather fades the falling drops in and out through this.
    readonly property alias animator: animator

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
    Item { id: noTouch; visible: false }
    CanvasGroupAnimation {
        id: fade
        target: particles
        pattern {
            behaviour: MovePattern.UntilEnd
            tweenableFloatPosition: [
                TweenableFloat { value: 0; duration: 1.5; ease: TweenableValue.InQuad },
                TweenableFloat { value: 1; duration: 1.5; ease: TweenableValue.OutQuad }
            ]
        }
    }
    PanelAnimator { id: animator; panel: particles; raycastBlocker: noTouch; mainAnimation: fade }
}
