import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.Activities
import Doorstep.Game.UI

// The walk: a card over a veil that takes every touch, with the way covered and the cheerfulness the
// walk costs draining away, to the sound of steps. The clock waits while it shows.
Item {
    id: panel
    objectName: "travel"
    anchors.fill: parent
    visible: false
    readonly property alias movement: movement

    Scrim { id: scrim; objectName: "travel.scrim" }
    Rectangle {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(parent.width - 2 * Theme.padding, 320)
        height: 128
        radius: Theme.radiusLarge
        color: Theme.paper

        Label {
            id: title
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.padding
            caption: "Map/onTheWay"
            font: Theme.headingFont
            color: Theme.ink
            wrap: false
            fit: true
        }
        TravelLine {
            id: way
            objectName: "travel.way"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: title.bottom
            anchors.margins: Theme.padding
            icon: "clock"
            iconKind: "ui"
            cost: "Map/walkMinutes"
        }
        TravelLine {
            id: cheer
            objectName: "travel.cheerfulness"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: way.bottom
            anchors.leftMargin: Theme.padding
            anchors.rightMargin: Theme.padding
            anchors.topMargin: 10
            icon: "Cheerfulness"
            iconKind: "attributes"
            cost: "Map/walkCheer"
            costColor: Theme.red
        }
    }

    CanvasGroupAnimation {
        id: fade
        target: panel
        pattern {
            behaviour: MovePattern.UntilEnd
            tweenableFloatPosition: [
                TweenableFloat { value: 0; duration: Theme.panelSeconds; ease: TweenableValue.InQuad },
                TweenableFloat { value: 1; duration: Theme.panelSeconds; ease: TweenableValue.OutQuad }
            ]
        }
    }
    PanelAnimator { id: animator; panel: panel; raycastBlocker: scrim; mainAnimation: fade }
    SoundPlayer { id: steps; sound: AudioLibraryKeys.Walk }
    Movement {
        id: movement
        objectName: "movement"
        panel: animator
        animatedLine: way.drawer
        attributeLine: cheer.drawer
        walkSound: steps
        animatedLineColors: [Theme.blue, Theme.blue]
        attributesColors: [Theme.fillBad, Theme.fillWarn, Theme.fillGood]
    }
}
