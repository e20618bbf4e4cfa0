import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI

// The list panel that crafting, the diary and the shops share: the screen's header, a sort switch and a
// line of text where the screen has them, and a scrolling list that holds each screen's rows in its zone.
Item {
    id: screen
    readonly property alias controller: controller
    readonly property alias craftZone: craftZone
    readonly property alias shopZone: shopZone
    readonly property alias diaryZone: diaryZone
    // What a screen shows in its zone while it has no rows.
    property string emptyCaption

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "list.scrim"; onPointerClickEvent: controller.Close() }
        Panel {
            id: panel
            objectName: "list"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.width - 24, 384)
            height: Math.min(parent.height - 120, 620)
            onCloseRequested: controller.Close()
            Column {
                id: top
                width: parent.width
                spacing: Theme.gap
                Row {
                    id: sortRow
                    width: parent.width
                    spacing: Theme.gap
                    Label {
                        id: sortLabel
                        objectName: "list.sort"
                        width: parent.width - sortButton.width - Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        font: Theme.headingFont
                        color: Theme.ink
                        wrap: false
                        fit: true
                    }
                    TextButton {
                        id: sortButton
                        objectName: "list.sortNext"
                        width: 120
                        color: Theme.blue
                        caption: "Trade/nextSort"
                        onPointerClickEvent: controller.SwitchSort()
                    }
                }
                Label {
                    id: textLabel
                    objectName: "list.text"
                    width: parent.width
                    font: Theme.bodyFont
                    color: Theme.muted
                }
            }
            Flickable {
                id: list
                anchors.left: parent.left
                anchors.right: parent.right
                y: top.height + Theme.gap
                height: panel.height - panel.headerHeight - 2 * Theme.padding - y
                contentHeight: zones.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: zones
                    width: list.width - 8
                    Column { id: craftZone; objectName: "list.craft"; width: parent.width; spacing: Theme.gap }
                    Column { id: shopZone; objectName: "list.shop"; width: parent.width; spacing: Theme.gap }
                    Column { id: diaryZone; objectName: "list.diary"; width: parent.width; spacing: Theme.gap }
                }
            }
            // Where the list stands, while it is longer than the panel.
            Rectangle {
                visible: list.contentHeight > list.height + 1
                anchors.right: parent.right
                anchors.rightMargin: -6
                y: list.y + list.visibleArea.yPosition * list.height
                width: 4
                height: Math.max(24, list.visibleArea.heightRatio * list.height)
                radius: 2
                color: Theme.muted
                opacity: 0.5
            }
        }
    }
    PanelMotion { id: motion; panel: sheet; card: panel; blocker: scrim }
    ScrollPanelController {
        id: controller
        objectName: "list.panel"
        panelAnimator: motion.animator
        titleTmp: panel.titleLabel
        titleGradient: panel
        sortElement: sortRow
        sortTmp: sortLabel
        textTmp: textLabel
        zones: ({ "Craft": craftZone, "Shop": shopZone, "Diary": diaryZone })
    }
}
