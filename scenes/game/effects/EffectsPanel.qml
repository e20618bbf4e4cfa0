import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Simulation

// The effects panel: a row for every effect on the character, and a card for a tapped one with its
// level, what it does and for how long. The game scene puts `effects` in its start list (after the
// character logic) and opens it from the effects button of the attribute card.
Item {
    id: screen
    anchors.fill: parent
    required property UIPlayer uiPlayer
    required property UICharacterComment characterComment
    readonly property alias effects: effects

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "effects.scrim"; onPointerClickEvent: effects.Close() }
        Panel {
            id: panel
            objectName: "effects"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            width: Math.min(parent.width - 24, 384)
            caption: "Effects/title"
            color: Theme.green
            onCloseRequested: effects.Close()

            Column {
                width: parent.width
                spacing: Theme.gap
                Item {
                    width: parent.width
                    height: empty.height + 24
                    visible: pool.activeCount === 0
                    Label {
                        id: empty
                        objectName: "effects.empty"
                        anchors.centerIn: parent
                        width: parent.width - 24
                        horizontalAlignment: Qt.AlignHCenter
                        caption: "Effects/none"
                        font: Theme.bodyFont
                        color: Theme.muted
                    }
                }
                // Four rows show at once; more scroll, and a bar at the side says so.
                Flickable {
                    id: scroller
                    width: parent.width
                    visible: pool.activeCount > 0
                    height: Math.min(list.implicitHeight, 4 * 64 + 3 * Theme.gap)
                    contentHeight: list.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    Column { id: list; width: scroller.width - (scroller.scrolls ? 10 : 0); spacing: Theme.gap }
                    readonly property bool scrolls: contentHeight > height + 1
                    Rectangle {
                        visible: scroller.scrolls
                        x: scroller.width - 5
                        y: scroller.contentY + scroller.visibleArea.yPosition * scroller.height
                        width: 4
                        height: scroller.visibleArea.heightRatio * scroller.height
                        radius: 2
                        color: Theme.muted
                    }
                }
                Label {
                    width: parent.width
                    visible: pool.activeCount > 0
                    horizontalAlignment: Qt.AlignHCenter
                    caption: "Effects/hint"
                    font: Theme.smallFont
                    color: Theme.muted
                }
            }
        }
    }
    Item { id: parking; visible: false }
    ObjectPool { id: pool; prefab: Component { EffectRow {} } parking: parking }

    Item {
        id: card
        anchors.fill: parent
        visible: false
        Scrim { id: cardScrim; objectName: "effects.card.scrim"; onPointerClickEvent: effects.Close() }
        Panel {
            id: cardPanel
            objectName: "effects.card"
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 340)
            caption: "Effects/card"
            color: Theme.green
            onCloseRequested: effects.Close()

            Column {
                width: parent.width
                spacing: 12
                Row {
                    width: parent.width
                    spacing: 12
                    Rectangle {
                        width: 72
                        height: 72
                        radius: Theme.radius
                        color: Theme.well
                        border.color: Theme.wellEdge
                        border.width: 2
                        Image {
                            id: cardPicture
                            anchors.centerIn: parent
                            width: 56
                            height: 56
                            sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale))
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                    Column {
                        width: parent.width - 84
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Label {
                            id: cardName
                            objectName: "effects.card.name"
                            width: parent.width
                            font: Theme.headingFont
                            color: Theme.ink
                            wrap: false
                            fit: true
                        }
                        Row {
                            spacing: 4
                            Rectangle { id: mark0; width: 22; height: 8; radius: 4; color: Theme.wellEdge }
                            Rectangle { id: mark1; width: 22; height: 8; radius: 4; color: Theme.wellEdge }
                            Rectangle { id: mark2; width: 22; height: 8; radius: 4; color: Theme.wellEdge }
                        }
                        Label {
                            id: cardLevel
                            objectName: "effects.card.level"
                            width: parent.width
                            font: Theme.smallFont
                            color: Theme.muted
                            wrap: false
                        }
                    }
                }
                Label {
                    id: cardDescription
                    objectName: "effects.card.description"
                    width: parent.width
                    font: Theme.bodyFont
                    color: Theme.ink
                    lineHeight: 1.2
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    EffectAttribute { id: health; attribute: "Health" }
                    EffectAttribute { id: satiety; attribute: "Satiety" }
                    EffectAttribute { id: cheerfulness; attribute: "Cheerfulness" }
                    EffectAttribute { id: happiness; attribute: "Happiness" }
                    EffectAttribute { id: temperature; attribute: "Temperature" }
                }
            }
        }
    }

    PanelMotion { id: motion; panel: sheet; card: panel; blocker: scrim }
    PanelMotion { id: cardMotion; panel: card; card: cardPanel; blocker: cardScrim }
    UIAttributesStatuses {
        id: statuses
        attributes: ({ "Health": health.status, "Satiety": satiety.status, "Cheerfulness": cheerfulness.status,
                       "Happiness": happiness.status, "Temperature": temperature.status })
    }
    ShowMessageTrigger { id: message; characterComment: screen.characterComment }
    CharacterEffects {
        id: effects
        objectName: "effects.panel"
        panelAnimator: motion.animator
        uiPlayer: screen.uiPlayer
        effectsList: list
        playerEffectPrefab: pool
        infoAnimator: cardMotion.animator
        nameTmp: cardName
        levelTmp: cardLevel
        descriptionTmp: cardDescription
        effectImage: cardPicture
        effectLevelImgs: [mark0, mark1, mark2]
        effectLevelColors: [Theme.fillWarn, Theme.wellEdge]
        uiStatuses: statuses
        effectLevelLocalized: "HUD/effectLevel"
        messageTrigger: message
    }
}
