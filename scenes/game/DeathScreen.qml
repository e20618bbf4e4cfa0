import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.App

// The end of a life: the screen darkens over the city and says so. An advert buys a second chance
// (never on Hard); the way to the menu is always there.
Item {
    id: death
    objectName: "death"
    anchors.fill: parent
    visible: false
    required property Item game
    readonly property alias effect: effect

    Rectangle { id: veil; anchors.fill: parent; color: Qt.rgba(0.08, 0.06, 0.1, 0.9); MouseArea { anchors.fill: parent } }
    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        anchors.bottomMargin: 48
        spacing: 12
        Label {
            width: parent.width
            caption: "Main/deadHint"
            font: Theme.bodyFont
            color: Theme.paper
            horizontalAlignment: Text.AlignHCenter
        }
        TextButton {
            id: revive
            objectName: "death.revive"
            width: parent.width
            color: Theme.green
            caption: "Main/revive"
            subtitle: "Main/reviveHint"
            icon: "coin"
            onPointerClickEvent: ad.TryRevive()
        }
        TextButton {
            objectName: "death.menu"
            width: parent.width
            color: Theme.rust
            caption: "Main/toMenu"
            interactable: !death.game.pause.pause.leaving
            onPointerClickEvent: death.game.pause.pause.LoadMenu()
        }
    }

    CanvasGroupAnimation {
        id: fade
        target: death
        pattern {
            behaviour: MovePattern.UntilEnd
            tweenableFloatPosition: [
                TweenableFloat { value: 0; duration: 0.6; ease: TweenableValue.InQuad },
                TweenableFloat { value: 1; duration: 0.6; ease: TweenableValue.OutQuad }
            ]
        }
    }
    PanelAnimator { id: animator; panel: death; raycastBlocker: veil; mainAnimation: fade }
    UIDeathEffect {
        id: effect
        target: death
        reviveButton: revive
        damagedEffect: death.game.effects.damaged
        panelAnimator: animator
        deadString: "Main/dead"
        animations: []
    }
    AdRevive {
        id: ad
        characterLogic: death.game.characterLogic
        errorOccurred: "Main/reviveFailed"
        goodPurchase: "Main/revived"
        errorCloseAd: "Main/reviveClosed"
    }
}
