import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// The taxi ride: the street closes over the screen, a cab drives across it the way of the ride, and
// the other district is there when it opens again. It takes every touch while it plays.
Item {
    id: ride
    anchors.fill: parent
    // The district the cab is heading for, in the current language.
    property string towards
    readonly property alias effect: taxi
    // Taken when the ride starts: the district changes half-way, the sign does not.
    property string heading

    Item {
        id: screen
        objectName: "taxi"
        anchors.fill: parent
        visible: false
        ButtonEventTrigger { anchors.fill: parent; pressSound: "" }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#7FA3C7" }
                GradientStop { position: 0.55; color: "#C9B8D6" }
                GradientStop { position: 1.0; color: "#3B3A48" }
            }
        }
        Icon {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: road.top
            height: width * 360 / 430
            kind: "city"
            name: "day"
        }
        Rectangle {
            id: road
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.height * 0.38
            color: "#4A4957"
            Rectangle { width: parent.width; height: 10; color: "#8C8798" }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -20
                spacing: 28
                Repeater {
                    model: Math.ceil(road.width / 68) + 1
                    Rectangle { width: 40; height: 6; radius: 3; color: "#EADFC8" }
                }
            }
        }
        Label {
            objectName: "taxi.heading"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: parent.height * 0.12
            width: parent.width - 2 * Theme.padding
            horizontalAlignment: Qt.AlignHCenter
            caption: "Map/ride"
            arguments: ({ district: ride.heading })
            font: Theme.titleFont
            color: Theme.ink
        }
        // Mirrored for a ride the other way: the cab faces and drives right to left.
        Item {
            id: lane
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: road.verticalCenter
            anchors.verticalCenterOffset: -58
            height: 150
            Icon {
                id: cab
                anchors.centerIn: parent
                width: 150
                height: 150
                kind: "destinations"
                name: "Taxi"
            }
        }
    }

    CanvasGroupAnimation {
        id: fade
        target: screen
        pattern {
            behaviour: MovePattern.UntilEnd
            tweenableFloatPosition: [
                TweenableFloat { value: 0; duration: 0.25; ease: TweenableValue.InQuad },
                TweenableFloat { value: 1; duration: 0.25; ease: TweenableValue.OutQuad }
            ]
        }
    }
    LocalChangeableAnimation {
        id: drive
        target: cab
        pattern {
            behaviour: MovePattern.UntilEnd
            moveingPlatformPosition: [
                TweenableVector { positionToGoLocal: Qt.vector3d(-ride.width * 0.5 - 120, 0, 0); duration: 0 },
                TweenableVector { positionToGoLocal: Qt.vector3d(ride.width * 0.5 + 120, 0, 0); duration: 2.2; ease: TweenableValue.InOutSine }
            ]
        }
    }
    PanelAnimator { id: animator; panel: screen; mainAnimation: fade }
    SoundPlayer { id: engine; sound: AudioLibraryKeys.Taxi }
    UITaxiEffect {
        id: taxi
        target: screen
        disableTime: 2.4
        panelAnimator: animator
        animations: [drive]
        taxiSound: engine
        taxiRect: lane
        onPlayingChanged: if (isPlaying) ride.heading = ride.towards
    }
}
