import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// The morning card: the day's number in the colour of the tier reached, the tier's picture and today's
// weather. The clock waits until the player taps it away.
Item {
    id: screen
    objectName: "newDay"
    anchors.fill: parent
    visible: false
    readonly property alias animator: animator
    readonly property alias dayCount: number
    readonly property alias tier: tier
    readonly property alias weather: weather
    signal closeRequested()

    Scrim { id: scrim; objectName: "newDay.scrim" }
    ButtonEventTrigger {
        objectName: "newDay.close"
        anchors.fill: parent
        onPointerClickEvent: screen.closeRequested()
    }
    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.padding, 320)
        height: column.implicitHeight + 2 * Theme.padding
        radius: Theme.radiusLarge
        color: Theme.paper
        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.padding
            spacing: 6
            Label { width: parent.width; caption: "Main/newDay"; font: Theme.headingFont; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
            Image {
                id: tier
                objectName: "newDay.tier"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 120
                sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale))
                fillMode: Image.PreserveAspectFit
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                Label { anchors.baseline: number.baseline; caption: "Main/dayLabel"; font: Theme.titleFont; color: Theme.ink; wrap: false }
                Label {
                    id: number
                    objectName: "newDay.number"
                    font: Qt.font({ family: Theme.fontFamily, pixelSize: 44, weight: Font.ExtraBold })
                    color: Theme.ink
                    wrap: false
                }
                Image {
                    id: weather
                    objectName: "newDay.weather"
                    anchors.verticalCenter: number.verticalCenter
                    width: 48
                    height: 48
                    sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale))
                    fillMode: Image.PreserveAspectFit
                }
            }
            Label { width: parent.width; caption: "Main/dayHint"; font: Theme.smallFont; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
        }
    }

    CanvasGroupAnimation {
        id: fade
        target: screen
        pattern {
            behaviour: MovePattern.UntilEnd
            tweenableFloatPosition: [
                TweenableFloat { value: 0; duration: Theme.panelSeconds; ease: TweenableValue.InQuad },
                TweenableFloat { value: 1; duration: Theme.panelSeconds; ease: TweenableValue.OutQuad }
            ]
        }
    }
    PanelAnimator { id: animator; panel: screen; raycastBlocker: scrim; mainAnimation: fade }
}
