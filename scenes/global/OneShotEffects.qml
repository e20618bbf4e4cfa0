import QtQuick
import Doorstep.Game.UI

// The short flashes that game code plays by name (a purchase, a warning, falling asleep), each two steps
// of the shared colour fade with a middle between them.
Item {
    id: effects
    readonly property alias effect: oneShot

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
