import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI

// The head-up display of the game scene: the top bar, the attribute card, the character's comment and
// the statistics card. The game scene lays the city and the weather behind it, names the item that holds
// its open panels, and lists the components below in its start order.
Item {
    id: hud
    // Where open panels live: the bars rise above them while a panel that shows them is open.
    property Item panels: hud
    readonly property alias uiPlayer: uiPlayer
    readonly property alias uiLevel: topBar.level
    readonly property alias uiStatistics: statistics.statistics
    readonly property alias characterComment: comment.characterComment
    readonly property alias uiAttributes: attributes.attributes
    readonly property alias uiAttributesStatuses: attributes.statuses
    readonly property alias clockLabel: topBar.clockLabel
    signal pauseRequested()
    signal effectsRequested()

    TopBar {
        id: topBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        onPauseRequested: hud.pauseRequested()
    }
    AttributesCard {
        id: attributes
        objectName: "hud.attributes"
        x: 12
        y: topBar.y + topBar.height + 8
        width: hud.width - 24
        onEffectsRequested: hud.effectsRequested()
    }
    CommentBubble {
        id: comment
        x: 92
        y: attributes.y + attributes.height + 60
        width: Math.min(hud.width - 110, 270)
    }
    StatisticsCard { id: statistics; anchors.fill: parent; z: 10 }
    Connections {
        target: topBar.levelButton
        function onPointerClickEvent() { statistics.open() }
    }

    UIPlayer {
        id: uiPlayer
        moneyTmp: topBar.money.moneyLabel
        preMoneyTmp: topBar.previewLabel
        currencyAbbreviated: "UI/currency"
        preMoneyAnimator: topBar.previewAnimator
        preMoneyAnimation: topBar.previewAnimation
        positiveAnimatedText: topBar.gainColors
        negativeAnimatedText: topBar.lossColors
        // While the bars sit above an open panel they take no touches, so the panel gets them.
        raycastBlocker: attributes
        attributesLayout: attributes
        uiControl: hud
        uiPanels: hud.panels
        uiAttributes: attributes.attributes
        uiAttributesStatuses: attributes.statuses
    }
}
