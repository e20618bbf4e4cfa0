import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework

// A choice of a few segments on one bar: the chosen one sits under a sliding, coloured indicator.
Item {
    id: bar
    property var captions: []
    property var texts: []
    property var colors: [Theme.green, Theme.blue, Theme.rust]
    readonly property int count: Math.max(captions.length, texts.length)
    property int current: 0
    signal chosen(int index)

    implicitWidth: 320
    implicitHeight: Theme.target

    Rectangle {
        id: track
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.well
        border.color: Theme.wellEdge
        border.width: 1
        Rectangle {
            id: indicator
            radius: Theme.radius - 2
            color: bar.colors[0]
            border.width: 2
            border.color: Qt.darker(color, 1.25)
        }
    }
    Row {
        anchors.fill: parent
        Repeater {
            model: bar.count
            ButtonEventTrigger {
                required property int index
                objectName: bar.objectName !== "" ? bar.objectName + "." + index : ""
                width: bar.width / bar.count
                height: bar.height
                Label {
                    anchors.fill: parent
                    anchors.margins: 6
                    caption: bar.captions[index] !== undefined ? bar.captions[index] : ""
                    text: bar.texts[index] !== undefined ? bar.texts[index] : ""
                    font: Theme.buttonFont
                    color: index === bar.current ? Theme.white : Theme.muted
                    horizontalAlignment: Qt.AlignHCenter
                    verticalAlignment: Qt.AlignVCenter
                    wrap: false
                    fit: true
                }
                onPointerClickEvent: { bar.current = index; slider.SetState(index); bar.chosen(index) }
            }
        }
    }
    CanvasGroupAnimation {
        id: appear
        target: indicator
        pattern {
            behaviour: MovePattern.UntilEnd
            tweenableFloatPosition: [
                TweenableFloat { value: 0.75 },
                TweenableFloat { value: 1; duration: 0.25; ease: TweenableValue.OutQuad }
            ]
        }
    }
    StateSlider {
        id: slider
        stateBackground: track
        stateIndicator: indicator
        stateAnimator: appear
        duration: 0.25
        changeColorOnSwitch: true
        stateImage: indicator
        stateColors: bar.colors
    }
    // Laid out anew, the segments are measured again and the indicator put straight on the chosen one.
    function place() {
        slider.Initialize(bar.count)
        indicator.x = bar.current * indicator.width
        indicator.color = bar.colors[bar.current]
    }
    Component.onCompleted: place()
    onWidthChanged: place()
    onHeightChanged: place()
}
