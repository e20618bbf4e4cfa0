import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// The dial of the game: the finger turns round it to set an amount of money or a stretch of time,
// clockwise from the top, and the choice is confirmed or the dial closed. It lies over every scene.
Item {
    id: layer
    anchors.fill: parent
    readonly property alias chooser: chooser

    Item {
        id: sheet
        objectName: "dial"
        anchors.fill: parent
        visible: false
        Scrim { objectName: "dial.scrim" }
        Panel {
            id: panel
            anchors.centerIn: parent
            width: Math.min(parent.width - 24, 340)
            color: Theme.violet
            closable: true
            objectName: "dial.panel"
            onCloseRequested: chooser.Close(false)
            Column {
                width: parent.width
                spacing: Theme.padding
                Item {
                    id: face
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 220
                    height: 220
                    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.well; border.color: Theme.wellEdge; border.width: 2 }
                    Rectangle {
                        anchors.centerIn: parent
                        width: parent.width - 56
                        height: width
                        radius: width / 2
                        color: Theme.paper
                    }
                    // The top of the dial, where a turn begins and ends.
                    Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 2; width: 4; height: 22; radius: 2; color: Theme.ink }
                    UILine { id: ring; anchors.fill: parent; anchors.margins: 6; widthScale: 1; endRatio: 0; roundCaps: true }
                    UILineDrawer { id: drawer; ulLine: ring; drawType: UILineDrawer.Circle }
                    Item { id: centre; anchors.centerIn: parent; width: 1; height: 1 }
                    Label {
                        id: value
                        objectName: "dial.value"
                        anchors.centerIn: parent
                        width: parent.width - 80
                        horizontalAlignment: Qt.AlignHCenter
                        font: Theme.titleFont
                        color: Theme.ink
                        fit: true
                        wrap: false
                        minimumPixelSize: Theme.minimumSize
                    }
                    ButtonEventTrigger {
                        objectName: "dial.face"
                        anchors.fill: parent
                        pressSound: ""
                        onPointerDownEvent: chooser.OnPointerDown()
                        onPointerUpEvent: chooser.OnPointerUp()
                    }
                }
                TextButton {
                    objectName: "dial.confirm"
                    width: parent.width
                    caption: "UI/ok"
                    color: Theme.violet
                    onPointerClickEvent: chooser.Close(true)
                }
            }
        }
    }
    RoundChooser {
        id: chooser
        panelAnimator: sheet
        lineDrawer: drawer
        lineDrawerTransform: centre
        colorArray: [Theme.violet, Theme.blue, Theme.green]
        actionTextTmp: panel.titleLabel
        valueTextTmp: value
        hourString: "HUD/hours"
        minuteString: "HUD/minutes"
        moneyString: "HUD/currency"
    }
}
