import QtQuick
import Doorstep
import Doorstep.Framework
import Doorstep.Game.UI

// How the character's state shows on the whole screen: a red flash when hurt, a dark vignette while
// dying, eyelids closing while short of sleep, a coloured vignette while a skill works. The rules that
// play them hold these ids; they take no touches.
Item {
    id: effects
    anchors.fill: parent
    enabled: false
    readonly property alias damaged: damaged
    readonly property alias dying: dying
    readonly property alias fallAsleep: fallAsleep
    readonly property alias vignette: vignette

    Item {
        id: damageTarget
        objectName: "effects.damaged"
        anchors.fill: parent
        visible: false
        ScreenVignette { id: damageTint; color: "transparent"; fill: true }
        ScreenVignette { id: damageEdge; color: "transparent" }
    }
    ImageAnimation { id: tintFlash; target: damageTint; pattern.tweenableFloatColors: [
            TweenableColor { value: Qt.rgba(0.9, 0.2, 0.15, 0.6) }, TweenableColor { value: "transparent" }] }
    ImageAnimation { id: edgeFlash; target: damageEdge; pattern.tweenableFloatColors: [
            TweenableColor { value: Qt.rgba(0.6, 0.05, 0.05, 1) }, TweenableColor { value: "transparent" }] }
    UIDamagedEffect {
        id: damaged
        target: damageTarget
        damagedColor: Qt.rgba(0.9, 0.22, 0.16, 1)
        vignetteColor: Qt.rgba(0.55, 0.04, 0.04, 1)
        animations: [tintFlash, edgeFlash]
    }

    ScreenVignette { id: dyingEdge; objectName: "effects.dying"; visible: false; color: "transparent" }
    ImageAnimation { id: dyingFade; target: dyingEdge; pattern.tweenableFloatColors: [
            TweenableColor { value: Qt.rgba(0.08, 0.02, 0.04, 0.8); duration: 1.2; ease: TweenableValue.OutSine }] }
    UIDyingEffect { id: dying; target: dyingEdge; disableTime: 1.3; baseColor: Qt.rgba(0.08, 0.02, 0.04, 1); animations: [dyingFade] }

    Item {
        id: lids
        objectName: "effects.fallAsleep"
        anchors.fill: parent
        visible: false
        Rectangle {
            id: upper
            width: parent.width
            height: parent.height * 0.16
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#14121B" }
                GradientStop { position: 0.75; color: "#14121B" }
                GradientStop { position: 1.0; color: "#0014121B" }
            }
        }
        Rectangle {
            id: lower
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.height * 0.16
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#0014121B" }
                GradientStop { position: 0.25; color: "#14121B" }
                GradientStop { position: 1.0; color: "#14121B" }
            }
        }
    }
    EyelidAnimation { id: upperLid; target: upper }
    EyelidAnimation { id: lowerLid; target: lower }
    UIFallAsleepEffect { id: fallAsleep; target: lids; disableTime: 1.6; animations: [upperLid, lowerLid] }

    ScreenVignette { id: skillEdge; objectName: "effects.vignette"; visible: false; color: Theme.violet; opacity: 0 }
    CanvasGroupAnimation { id: skillFade; target: skillEdge; pattern.tweenableFloatPosition: [
            TweenableFloat { value: 0.85; duration: 0.4; ease: TweenableValue.OutSine },
            TweenableFloat { value: 0; duration: 0.6; ease: TweenableValue.InSine }] }
    UIVignetteEffect { id: vignette; target: skillEdge; vignette: skillEdge; disableTime: 0.6; animations: [skillFade] }
}
