import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// One business: its level and status on a band of its colour, the reputation it asks, the expected
// day in figures, and the button that opens, upgrades or pays its debt. The clock waits while it shows.
Item {
    id: screen
    required property UICharacterComment characterComment
    readonly property alias openBusiness: open

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "business.scrim"; onPointerClickEvent: open.Close() }
        Panel {
            id: panel
            objectName: "business"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.width - 24, 384)
            onCloseRequested: open.Close()

            Column {
                width: parent.width
                spacing: 10

                Rectangle {
                    id: band
                    width: parent.width
                    height: 56
                    radius: Theme.radius
                    Rectangle {
                        id: circle
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 42
                        height: 42
                        radius: 21
                        Icon { anchors.centerIn: parent; width: 30; height: 30; kind: "questgivers"; name: open.fractionName }
                    }
                    Column {
                        anchors.left: circle.right
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Label { id: level; objectName: "business.level"; width: parent.width; font: Theme.buttonFont; color: Theme.white; wrap: false; fit: true }
                        Label { id: status; objectName: "business.status"; width: parent.width; font: Theme.smallFont; color: Theme.white; wrap: false; fit: true }
                    }
                }
                Label {
                    id: reputationRequired
                    objectName: "business.reputation"
                    width: parent.width
                    font: Theme.bodyFont
                    color: Theme.muted
                    wrap: false
                    fit: true
                }
                Rectangle {
                    width: parent.width
                    height: report.implicitHeight + 24
                    radius: Theme.radius
                    color: Theme.ink
                    Label {
                        id: report
                        objectName: "business.report"
                        x: 14
                        y: 12
                        width: parent.width - 28
                        font: Theme.bodyFont
                        color: Theme.white
                        lineHeight: 1.2
                    }
                }
                TextButton {
                    id: main
                    objectName: "business.main"
                    width: parent.width
                    color: Theme.green
                    onPointerClickEvent: open.OnOpenBusinessClick()
                    UITextButton {
                        id: mainButton
                        eventTrigger: main
                        image: main
                        textTmp: main.label
                        interactableColors: [Theme.green, Theme.green]
                        interactableTextColors: [Theme.white, Theme.muted]
                    }
                }
                Item {
                    width: parent.width
                    height: Math.max(closeRow.height, aboutRow.height)
                    TextButton {
                        id: closeRow
                        objectName: "business.closeBusiness"
                        width: parent.width
                        color: Theme.red
                        caption: "Businesses/close"
                        onPointerClickEvent: closeQuestion.Trigger()
                        UITextButton {
                            id: closeButton
                            eventTrigger: closeRow
                            image: closeRow
                            textTmp: closeRow.label
                            interactableColors: [Theme.red, Theme.red]
                            interactableTextColors: [Theme.white, Theme.muted]
                        }
                    }
                    TextButton {
                        id: aboutRow
                        objectName: "business.about"
                        width: parent.width
                        color: Theme.blue
                        caption: "Businesses/about"
                        onPointerClickEvent: about.Trigger()
                        UITextButton {
                            id: aboutButton
                            eventTrigger: aboutRow
                            image: aboutRow
                            textTmp: aboutRow.label
                            interactableColors: [Theme.blue, Theme.blue]
                            interactableTextColors: [Theme.white, Theme.muted]
                        }
                    }
                }
            }
        }
    }

    OpenConfirmActionTrigger {
        id: closeQuestion
        localizedStringCode: "Businesses/closeQuestion"
        color: Theme.red
        onAnswerYesEvent: open.CloseBuisness()
    }
    OpenConfirmActionTrigger { id: about; localizedStringCode: "Businesses/aboutText"; type: ConfirmAction.Ok; color: Theme.blue }
    ShowMessageTrigger { id: message; characterComment: screen.characterComment }
    FirebaseAnalyticsSender { id: analytics }
    PanelMotion { id: motion; panel: sheet; card: panel; blocker: scrim }
    OpenBusiness {
        id: open
        objectName: "business.panel"
        panelAnimator: motion.animator
        messageTrigger: message
        withFraction: ({ "Homeless": "Businesses/with", "Gopniks": "Businesses/with" })
        infoColor: panel
        infoColorDark: band
        reputationCircle: circle
        businessNameTmp: panel.titleLabel
        businessStatusTmp: status
        reputationRequiredTmp: reputationRequired
        businessLevelTmp: level
        reportTmp: report
        reputationRequiredStr: "Businesses/reputationRequired"
        buisnessLevel: "Businesses/level"
        estimatedProfit: "Businesses/estimatedProfit"
        income: "Businesses/income"
        tax: "Businesses/tax"
        expenses: "Businesses/expenses"
        revenue: "Businesses/revenue"
        currency: "UI/currency"
        status: "Businesses/status"
        opened: "Businesses/opened"
        notOpened: "Businesses/notOpened"
        inDebt: "Businesses/inDebt"
        openBuisness: "Businesses/open"
        upgradeBuisness: "Businesses/upgrade"
        payDebt: "Businesses/payDebt"
        notEnoughMoney: "Businesses/notEnoughMoney"
        notEnoughReputation: "Businesses/notEnoughReputation"
        maxLevel: "Businesses/maxLevel"
        youClosedBuisness: "Businesses/closed"
        repaid: "Businesses/repaid"
        openBuisnessButton: mainButton
        closeBuisnessButton: closeButton
        infoBuisnessButton: aboutButton
        analyticsSender: analytics
    }
}
