import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Activities

// The cards of what came of a craft or a mending: the new or mended thing, or what went wrong, then
// each thing used up, one card to a tap. Crafting and the places to live share it (`itemResult`).
Item {
    id: screen
    readonly property alias itemResult: result

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "result.scrim"; onPointerClickEvent: result.NextItemOrClose() }
        Rectangle {
            id: card
            objectName: "result"
            anchors.centerIn: parent
            width: Math.min(parent.width - 64, 300)
            height: column.implicitHeight + 2 * Theme.padding
            radius: Theme.radiusLarge
            color: Theme.paper
            border.color: Qt.darker(Theme.paper, 1.1)
            border.width: 1
            Column {
                id: column
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.padding
                spacing: 12
                Label {
                    id: caption
                    objectName: "result.caption"
                    width: parent.width
                    horizontalAlignment: Qt.AlignHCenter
                    font: Theme.titleFont
                    color: Theme.ink
                }
                Item {
                    width: parent.width
                    height: 132
                    // The ring of the thing's rarity behind its tile.
                    Rectangle {
                        id: rarity
                        anchors.centerIn: parent
                        width: 128
                        height: 128
                        radius: 64
                        opacity: 0.35
                        color: Theme.well
                    }
                    Item {
                        id: pop
                        anchors.centerIn: parent
                        width: 104
                        height: 104
                        ItemTile { id: tile; objectName: "result.item"; anchors.fill: parent; name: itemName }
                    }
                }
                Label {
                    id: itemName
                    objectName: "result.name"
                    width: parent.width
                    horizontalAlignment: Qt.AlignHCenter
                    font: Theme.headingFont
                    color: Theme.ink
                }
                Label {
                    id: experience
                    objectName: "result.experience"
                    width: parent.width
                    horizontalAlignment: Qt.AlignHCenter
                    font: Theme.buttonFont
                    color: Theme.violet
                }
                TextButton {
                    objectName: "result.next"
                    width: parent.width
                    caption: "Trade/next"
                    color: Theme.green
                    onPointerClickEvent: result.NextItemOrClose()
                }
            }
        }
    }

    PanelMotion { id: motion; panel: sheet; card: card; blocker: scrim }
    LocalChangeableAnimation {
        id: bounce
        target: pop
        pattern {
            behaviour: MovePattern.UntilEnd
            operation: LocalChangeablePattern.Scale
            moveingPlatformPosition: [
                TweenableVector { positionToGoLocal: Qt.vector3d(0.6, 0.6, 1); duration: 0.01 },
                TweenableVector { positionToGoLocal: Qt.vector3d(1, 1, 1); duration: 0.3; ease: TweenableValue.OutBack }
            ]
        }
    }
    ItemResult {
        id: result
        objectName: "result.panel"
        panelAnimator: motion.animator
        uiItem: tile
        rarityImage: rarity
        resultTmp: caption
        experianceTmp: experience
        experiance: "Trade/experience"
        animationsOnShow: [bounce]
        results: ({
            "Success": { effect: UIOneShotEffect.BlinkGreen, string: "Trade/resultRepaired", color: Theme.green },
            "Failure": { effect: UIOneShotEffect.BlinkRed, string: "Trade/resultFailed", color: Theme.red },
            "NewItem": { effect: UIOneShotEffect.BlinkGreen, string: "Trade/resultNewItem", color: Theme.green },
            "ItemLost": { effect: UIOneShotEffect.BlinkYellow, string: "Trade/resultItemLost", color: Theme.muted }
        })
    }
}
