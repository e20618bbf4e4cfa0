import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// The level: its number inside a ring that fills with the experience toward the next one. Tapping it
// shows the statistics card.
ButtonEventTrigger {
    id: ring
    readonly property alias level: uiLevel
    implicitWidth: 52
    implicitHeight: 52

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: ring.pressed ? "#1E1D24" : Theme.ink
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }
    UILine {
        id: track
        anchors.fill: parent
        anchors.margins: 5
        widthScale: 2.2
        startColor: Qt.rgba(1, 1, 1, 0.16)
        endColor: Qt.rgba(1, 1, 1, 0.16)
    }
    UILineDrawer { ulLine: track; drawType: UILineDrawer.Circle }
    UILine {
        id: fill
        objectName: "hud.levelRing"
        anchors.fill: track
        widthScale: 2.2
        endRatio: 0
    }
    UILineDrawer { id: fillDrawer; ulLine: fill; drawType: UILineDrawer.Circle }
    Label {
        id: number
        objectName: "hud.levelNumber"
        anchors.centerIn: parent
        width: parent.width - 16
        horizontalAlignment: Qt.AlignHCenter
        font: Theme.headingFont
        color: Theme.white
        wrap: false
        fit: true
    }
    UILevel {
        id: uiLevel
        lineDrawer: fillDrawer
        levelTmp: number
        fillColorArray: [Theme.fillWarn, "#F6CF6E"]
        onLevelUpEvent: bump.restart()
    }
    SequentialAnimation {
        id: bump
        NumberAnimation { target: number; property: "scale"; to: 1.35; duration: 140; easing.type: Easing.OutQuad }
        NumberAnimation { target: number; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack }
    }
}
