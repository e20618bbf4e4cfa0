import QtQuick
import Doorstep
import Doorstep.Game.UI

// The screen's transitions and flashes, above every scene: the circle wipe between scenes, the colour
// fade, and the short flashes that game code plays by name. While one shows, it takes every touch.
Item {
    id: effects
    anchors.fill: parent
    readonly property alias circle: circle
    readonly property alias fade: fade
    readonly property alias oneShot: oneShot

    Rectangle {
        id: veil
        objectName: "effects.fade"
        anchors.fill: parent
        visible: false
        color: "transparent"
        MouseArea { anchors.fill: parent }
    }
    FadeTransition { id: fade; gameObject: veil; image: veil }

    Item {
        id: wipe
        objectName: "effects.circle"
        anchors.fill: parent
        visible: false
        clip: true
        MouseArea { anchors.fill: parent }
        Rectangle {
            id: disc
            anchors.centerIn: parent
            width: 20
            height: 20
            radius: 10
            color: Theme.ink
            visible: !cover.visible
        }
    }
    // Once the circle reaches past every corner the screen is one colour, and a plain rectangle stands
    // in for it: drawn once, and hiding what lies under it, where a circle still growing would have the
    // whole screen under it drawn again every frame.
    Rectangle {
        id: cover
        objectName: "effects.cover"
        anchors.fill: parent
        visible: wipe.visible && disc.scale * disc.radius >= Math.hypot(width, height) / 2 + 1
        color: disc.color
    }
    // Big enough that the grown circle covers the corners of the largest canvas.
    CircleTransition { id: circle; gameObject: wipe; transitionCircle: disc; maxScale: 110 }

    FadeTransitionConfigSO { id: greenIn; duration: 0.18; color: Qt.rgba(0.56, 0.76, 0.42, 0.45) }
    FadeTransitionConfigSO { id: yellowIn; duration: 0.18; color: Qt.rgba(0.95, 0.72, 0.29, 0.45) }
    FadeTransitionConfigSO { id: redIn; duration: 0.18; color: Qt.rgba(0.9, 0.39, 0.35, 0.5) }
    FadeTransitionConfigSO { id: blinkOut; duration: 0.35; fromStart: false; color: "transparent" }
    FadeTransitionConfigSO { id: asleepIn; duration: 1.2; color: Qt.rgba(0.1, 0.09, 0.16, 1) }
    FadeTransitionConfigSO { id: asleepOut; duration: 1.4; fromStart: false; color: "transparent" }
    FadeTransitionConfigSO { id: nightIn; duration: 0.6; color: Qt.rgba(0.1, 0.09, 0.16, 1) }
    FadeTransitionConfigSO { id: nightOut; duration: 0.8; fromStart: false; color: "transparent" }
    UIOneShotEffect {
        id: oneShot
        blinkGreen: [greenIn, blinkOut]
        blinkYellow: [yellowIn, blinkOut]
        blinkRed: [redIn, blinkOut]
        fallAsleep: [asleepIn, asleepOut]
        fastSleep: [nightIn, nightOut]
        itemBuyedString: "HUD/itemBought"
    }
}
