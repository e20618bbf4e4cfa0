import QtQuick
import Doorstep

// A value between `from` and `to` set by dragging a knob along a track, or by tapping the track.
// The whole 44 dp band answers the finger, not only the thin track.
Item {
    id: slider
    property real from: 0
    property real to: 1
    property real value: 0
    property real stepSize: 0
    property color color: Theme.green
    readonly property real position: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0
    readonly property bool pressed: area.pressed
    signal moved()

    implicitWidth: 240
    implicitHeight: Theme.targetMinimum

    function setFromX(x) {
        const usable = Math.max(1, width - knob.width)
        let t = Math.max(0, Math.min(1, (x - knob.width / 2) / usable))
        let v = from + t * (to - from)
        if (stepSize > 0)
            v = from + Math.round((v - from) / stepSize) * stepSize
        if (v !== value) {
            value = v
            moved()
        }
    }

    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        x: knob.width / 2 - height / 2
        width: parent.width - knob.width + height
        height: 10
        radius: height / 2
        color: Theme.well
        border.color: Theme.wellEdge
        border.width: 1
        Rectangle {
            width: Math.max(parent.height, slider.position * (parent.width - parent.height) + parent.height)
            height: parent.height
            radius: parent.radius
            color: slider.color
        }
    }
    Rectangle {
        id: knob
        width: 28
        height: 28
        radius: width / 2
        anchors.verticalCenter: parent.verticalCenter
        x: slider.position * (slider.width - width)
        color: Theme.white
        border.color: Theme.ink
        border.width: 3
        scale: area.pressed ? 1.12 : 1
    }
    MouseArea {
        id: area
        anchors.fill: parent
        preventStealing: true
        onPressed: (mouse) => slider.setFromX(mouse.x)
        onPositionChanged: (mouse) => { if (pressed) slider.setFromX(mouse.x) }
    }
}
