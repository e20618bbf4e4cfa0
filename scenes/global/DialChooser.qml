import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Simulation

// The shared dial: a finger turned round the face, clockwise from the top, sets a whole number (how long
// to sleep, how much to move); the arc and the knob follow it and the figure in the middle says what it
// is. Set confirms, Cancel or a touch beside the panel gives it up.
Item {
    id: dial
    objectName: "dial"
    anchors.fill: parent
    visible: false
    readonly property alias chooser: chooser

    Scrim { id: scrim; objectName: "dial.scrim"; onPointerClickEvent: chooser.Close(false) }
    Panel {
        id: panel
        objectName: "dial.panel"
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 340)
        color: Theme.blue
        transformOrigin: Item.Center
        onCloseRequested: chooser.Close(false)

        Column {
            width: parent.width
            spacing: Theme.padding
            ButtonEventTrigger {
                id: face
                objectName: "dial.face"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 236
                height: 236
                pressSound: ""
                onPointerDownEvent: chooser.OnPointerDown()
                onPointerUpEvent: chooser.OnPointerUp()

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.well
                    border.color: Theme.wellEdge
                    border.width: 3
                }
                DialMarks { anchors.fill: parent; anchors.margins: 8; count: 12 }
                // The ring's size; its lines are drawn on larger items so that their width is never cut.
                Item { id: ring; anchors.fill: parent; anchors.margins: 26 }
                UILine {
                    id: track
                    anchors.fill: parent
                    anchors.margins: 6
                    widthScale: 2.6
                    startColor: Theme.wellEdge
                    endColor: Theme.wellEdge
                }
                UILineDrawer { ulLine: track; rect: ring; drawType: UILineDrawer.Circle }
                UILine {
                    id: arc
                    objectName: "dial.arc"
                    anchors.fill: track
                    widthScale: 2.6
                }
                UILineDrawer { id: arcDrawer; ulLine: arc; rect: ring; drawType: UILineDrawer.Circle }
                // The knob sits where the arc ends: the chosen share of a turn, clockwise from the top.
                Item {
                    anchors.fill: ring
                    rotation: 360 * (1 - arc.startRatio)
                    Rectangle {
                        x: parent.width / 2 - width / 2
                        y: -height / 2
                        width: 26
                        height: 26
                        radius: 13
                        color: Theme.paper
                        border.color: Theme.ink
                        border.width: 3
                    }
                }
                // Where a quarter, a half and three quarters of a turn lie.
                Repeater {
                    model: ["dial.quarter", "dial.half", "dial.threeQuarters"]
                    Item {
                        required property int index
                        required property string modelData
                        anchors.fill: parent
                        rotation: (index + 1) * 90
                        Rectangle {
                            objectName: parent.modelData
                            x: parent.width / 2 - width / 2
                            y: 4
                            width: 6
                            height: 6
                            radius: 3
                            color: Theme.muted
                        }
                    }
                }
                Column {
                    anchors.centerIn: parent
                    width: 120
                    spacing: 2
                    Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 28; height: 28; name: "clock" }
                    Label {
                        id: value
                        objectName: "dial.value"
                        width: parent.width
                        horizontalAlignment: Qt.AlignHCenter
                        font: Theme.titleFont
                        color: Theme.ink
                        wrap: false
                        fit: true
                    }
                }
            }
            Label {
                width: parent.width
                horizontalAlignment: Qt.AlignHCenter
                caption: "UI/dialHint"
                font: Theme.smallFont
                color: Theme.muted
            }
            Row {
                width: parent.width
                spacing: 10
                TextButton {
                    objectName: "dial.cancel"
                    width: (parent.width - parent.spacing) / 2
                    caption: "UI/cancel"
                    color: Theme.red
                    onPointerClickEvent: chooser.Close(false)
                }
                TextButton {
                    objectName: "dial.confirm"
                    width: (parent.width - parent.spacing) / 2
                    caption: "UI/set"
                    color: Theme.green
                    onPointerClickEvent: chooser.Close(true)
                }
            }
        }
    }

    RoundChooser {
        id: chooser
        panelAnimator: dial
        lineDrawer: arcDrawer
        lineDrawerTransform: face
        colorArray: [Theme.violet, Theme.blue]
        actionTextTmp: panel.titleLabel
        valueTextTmp: value
        hourString: "HUD/hours"
        minuteString: "HUD/minutes"
        moneyString: "UI/currency"
    }
    // The dial opens in a fifth of a second, growing from the middle.
    onVisibleChanged: if (visible) appear.restart()
    ParallelAnimation {
        id: appear
        NumberAnimation { target: dial; property: "opacity"; from: 0; to: 1; duration: Theme.panelDuration; easing.type: Easing.OutQuad }
        NumberAnimation { target: panel; property: "scale"; from: 0.9; to: 1; duration: Theme.panelDuration; easing.type: Easing.OutBack }
    }
    Component.onCompleted: chooser.Initialize(dial)
}
