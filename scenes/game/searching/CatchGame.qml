import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// A street game of catching: its place, the pieces that turn up in it and the catcher that follows the
// finger. Every catch bounces the catcher and shows what it brought.
Item {
    id: game
    required property Searching searching
    // The place's picture under the art's scenes.
    required property string place
    required property string catcherPicture
    required property string hint
    required property Component piece
    // Coins fall from a line along the top; bottles turn up anywhere on the grass.
    property bool falling: false
    property int clamp: Draggable.Free
    property string poolName
    readonly property alias spawnZone: zone
    readonly property alias pool: pool
    readonly property alias trigger: trigger
    readonly property alias catcher: catcher

    clip: true

    Icon {
        anchors.fill: parent
        kind: "scenes"
        name: game.place
        fillMode: Image.PreserveAspectCrop
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: Theme.radiusSmall
        border.color: Theme.wellEdge
        border.width: 2
    }
    ButtonEventTrigger {
        id: area
        objectName: "search.catchArea"
        anchors.fill: parent
        pressSound: ""
        onPointerDownEvent: trigger.Trigger(true)
        onPointerUpEvent: trigger.Trigger(false)
    }
    // Where pieces turn up: a line under the ceiling for coins, the lawn for bottles.
    Item {
        id: zone
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        anchors.topMargin: game.falling ? 24 : parent.height * 0.45
        height: game.falling ? 2 : parent.height * 0.45 - 30
    }

    Item {
        id: catcher
        objectName: "search.catcher"
        width: 92
        height: 72
        x: (game.width - width) / 2
        y: game.height - height - 16
        Icon {
            id: catcherIcon
            anchors.fill: parent
            kind: "search"
            name: game.catcherPicture
        }
        Collider2D {
            isTrigger: true
            onTriggerEnter: (other) => game.searching.SearchingPrefabCatch(other)
        }
        SequentialAnimation {
            id: bounce
            NumberAnimation { target: catcherIcon; property: "scale"; to: 1.18; duration: 70; easing.type: Easing.OutQuad }
            NumberAnimation { target: catcherIcon; property: "scale"; to: 1; duration: 160; easing.type: Easing.OutBack }
        }
        Label {
            id: gain
            objectName: "search.gain"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -28
            opacity: 0
            font: Theme.headingFont
            color: Theme.fillWarn
            wrap: false
        }
        ParallelAnimation {
            id: rise
            NumberAnimation { target: gain; property: "y"; from: -20; to: -56; duration: 700; easing.type: Easing.OutQuad }
            NumberAnimation { target: gain; property: "opacity"; from: 1; to: 0; duration: 700; easing.type: Easing.InQuad }
        }
    }
    DraggableTrigger { id: trigger; target: catcher; clampRect: game; clamp: game.clamp }

    HintChip {
        anchors.top: parent.top
        anchors.topMargin: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width - 24)
        caption: game.hint
        visible: !trigger.isBeingDragged
    }

    Connections {
        target: game.searching
        enabled: game.visible
        function onCollected(amount) {
            gain.text = "+" + amount
            bounce.restart()
            rise.restart()
        }
    }

    Item { id: parking; visible: false }
    ObjectPool { id: pool; objectName: game.poolName; prefab: game.piece; parking: parking; preload: 6 }
}
