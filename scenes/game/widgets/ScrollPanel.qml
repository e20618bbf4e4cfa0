import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// The list panel that crafting, the diary and the shops share: a header in the screen's colour with
// its title, a sort switch and the close button, an optional line of text, and a scrolling list of the
// opening screen's rows (its zone). A bar and a fade say when the list goes on.
Item {
    id: root
    readonly property alias controller: controller
    readonly property alias craftZone: craftZone
    readonly property alias diaryZone: diaryZone
    readonly property alias shopZone: shopZone
    readonly property alias textLabel: textLabel

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "list.scrim"; onPointerClickEvent: controller.Close() }
        Item {
            id: card
            objectName: "list"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.width - 24, 384)
            height: Math.min(parent.height - 150, 620)
            Rectangle { anchors.fill: parent; anchors.topMargin: 6; anchors.bottomMargin: -6; radius: Theme.radiusLarge; color: Theme.shadow }
            Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: Theme.paper }
            Item {
                id: header
                width: parent.width
                height: 64
                clip: true
                // Round at the top only: the band runs on under the edge where it meets the list.
                Rectangle {
                    width: parent.width
                    height: parent.height + Theme.radiusLarge
                    radius: Theme.radiusLarge
                    color: Theme.rust
                    ImageGradient { id: gradient; gradientType: ImageGradient.Horizontal }
                }
                Label {
                    id: title
                    objectName: "list.title"
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.right: sort.visible ? sort.left : close.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    font: Theme.titleFont
                    color: Theme.white
                    wrap: false
                    fit: true
                }
                ButtonEventTrigger {
                    id: sort
                    objectName: "list.sort"
                    anchors.right: close.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(150, sortLabel.implicitWidth + 28)
                    height: Theme.targetMinimum
                    onPointerClickEvent: controller.SwitchSort()
                    Rectangle {
                        anchors.centerIn: parent
                        width: parent.width
                        height: 32
                        radius: 16
                        color: sort.pressed ? Qt.rgba(0, 0, 0, 0.32) : Qt.rgba(0, 0, 0, 0.2)
                    }
                    Label {
                        id: sortLabel
                        objectName: "list.sortText"
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - 16)
                        font: Theme.captionFont
                        color: Theme.white
                        wrap: false
                        fit: true
                    }
                }
                RoundButton {
                    id: close
                    objectName: "list.close"
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    color: Qt.rgba(0, 0, 0, 0.22)
                    onPointerClickEvent: controller.Close()
                }
            }
            Label {
                id: textLabel
                objectName: "list.text"
                anchors.top: header.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: Theme.padding
                font: Theme.bodyFont
                color: Theme.muted
            }
            Flickable {
                id: flick
                objectName: "list.flick"
                anchors.top: textLabel.visible ? textLabel.bottom : header.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.padding
                anchors.rightMargin: scrolls ? 10 : Theme.padding
                readonly property bool scrolls: contentHeight > height + 1
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                contentWidth: width
                contentHeight: rows.height
                Column {
                    id: rows
                    width: flick.width
                    spacing: Theme.gap
                    Column { id: craftZone; objectName: "list.zone.Craft"; width: parent.width; spacing: Theme.gap }
                    Column { id: diaryZone; objectName: "list.zone.Diary"; width: parent.width; spacing: Theme.gap }
                    Column { id: shopZone; objectName: "list.zone.Shop"; width: parent.width; spacing: Theme.gap }
                }
            }
            Rectangle {
                anchors.bottom: flick.bottom
                width: flick.width
                height: 22
                visible: flick.scrolls && !flick.atYEnd
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(Theme.paper.r, Theme.paper.g, Theme.paper.b, 0) }
                    GradientStop { position: 1; color: Theme.paper }
                }
            }
            Rectangle {
                visible: flick.scrolls
                anchors.left: flick.right
                anchors.leftMargin: 3
                y: flick.y + flick.visibleArea.yPosition * flick.height
                width: 4
                height: Math.max(24, flick.visibleArea.heightRatio * flick.height)
                radius: 2
                color: Theme.wellEdge
            }
        }
    }
    PanelMotion { id: motion; panel: sheet; card: card; blocker: scrim }
    ScrollPanelController {
        id: controller
        objectName: "list.controller"
        panelAnimator: motion.animator
        titleTmp: title
        titleGradient: gradient
        contentFitter: rows
        sortElement: sort
        textTmp: textLabel
        sortTmp: sortLabel
        zones: ({ "Craft": craftZone, "Diary": diaryZone, "Shop": shopZone })
    }
}
