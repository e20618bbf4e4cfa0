import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// The business centre's front desk: the assistant, what she says, typed out, and the answers the
// player can give. The game scene puts `centre` in its start list; the clock waits while it shows.
Item {
    id: screen
    readonly property alias centre: centre

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "centre.scrim"; onPointerClickEvent: centre.Close() }
        Panel {
            id: panel
            objectName: "centre"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.width - 24, 384)
            caption: "BusinessCentre/title"
            color: Theme.violet
            onCloseRequested: centre.Close()

            Column {
                width: parent.width
                spacing: 10

                Item {
                    width: parent.width
                    height: Math.max(portrait.height, bubble.height)
                    Rectangle {
                        id: portrait
                        width: 92
                        height: 108
                        radius: Theme.radius
                        color: Theme.well
                        border.color: Theme.wellEdge
                        Image {
                            id: face
                            objectName: "centre.assistant"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 6
                            width: 80
                            height: 80
                            sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale))
                            fillMode: Image.PreserveAspectFit
                        }
                        Label {
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 4
                            width: parent.width
                            horizontalAlignment: Qt.AlignHCenter
                            caption: "BusinessCentre/assistant"
                            font: Theme.captionFont
                            color: Theme.muted
                            wrap: false
                            fit: true
                        }
                    }
                    ButtonEventTrigger {
                        id: bubble
                        objectName: "centre.line"
                        anchors.left: portrait.right
                        anchors.leftMargin: 12
                        anchors.right: parent.right
                        height: Math.max(108, line.implicitHeight + 28)
                        pressSound: ""
                        onPointerClickEvent: writer.ForceComplete()
                        // The tail points at the assistant.
                        Rectangle {
                            x: -7
                            y: 30
                            width: 16
                            height: 16
                            rotation: 45
                            color: Theme.field
                            border.color: Theme.wellEdge
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.radius
                            color: Theme.field
                            border.color: Theme.wellEdge
                        }
                        Rectangle { x: 1; y: 31; width: 10; height: 14; color: Theme.field }
                        Label {
                            id: line
                            objectName: "centre.text"
                            x: 12
                            y: 12
                            width: parent.width - 24
                            font: Theme.bodyFont
                            color: Theme.ink
                        }
                    }
                }
                Row {
                    width: parent.width
                    spacing: Theme.gap
                    Pill { objectName: "centre.reputation"; width: (parent.width - Theme.gap) / 2; caption: "BusinessCentre/reputationLine"; arguments: ({ "ReputationStr": centre.ReputationStr }) }
                    Pill { objectName: "centre.savings"; width: (parent.width - Theme.gap) / 2; caption: "BusinessCentre/savingsLine"; arguments: ({ "BankMoneyStr": centre.BankMoneyStr }) }
                }
                Column {
                    width: parent.width
                    spacing: Theme.gap
                    CentreAction { id: action0; objectName: "centre.action0"; onPointerClickEvent: centre.OnActionClicked(0) }
                    CentreAction { id: action1; objectName: "centre.action1"; onPointerClickEvent: centre.OnActionClicked(1) }
                    CentreAction { id: action2; objectName: "centre.action2"; onPointerClickEvent: centre.OnActionClicked(2) }
                    CentreAction { id: action3; objectName: "centre.action3"; onPointerClickEvent: centre.OnActionClicked(3) }
                }
                TextButton {
                    objectName: "centre.back"
                    width: parent.width
                    color: Theme.blue
                    caption: "BusinessCentre/back"
                    visible: centre.state !== 0
                    onPointerClickEvent: centre.OnBackClicked()
                }
            }
        }
    }

    TextWriter { id: writer; textTmp: line; writeSpeed: 0.02 }
    SoundPlayer { id: buyed; sound: AudioLibraryKeys.Buyed }
    OpenConfirmActionTrigger { id: registered; localizedStringCode: "BusinessCentre/registered"; type: ConfirmAction.Ok; color: Theme.violet }
    OpenConfirmActionTrigger {
        id: registerAgain
        localizedStringCode: "BusinessCentre/registerAgain"
        color: Theme.violet
        onAnswerYesEvent: centre.OnNewSoleProprietorConfirmAction(true)
        onAnswerNoEvent: centre.OnNewSoleProprietorConfirmAction(false)
    }
    FirebaseAnalyticsSender { id: analytics }
    PanelMotion { id: motion; panel: sheet; card: panel; blocker: scrim }

    ButtonInfo { id: openInfo; text: "BusinessCentre/OpenBuisness"; assistantState: "Thinking"; assistantLine: "BusinessCentre/OpenBuisnessLine"; color: Theme.violet }
    ButtonInfo { id: reputationInfo; text: "BusinessCentre/IncreaseReputation"; assistantState: "Thinking"; assistantLine: "BusinessCentre/IncreaseReputationLine"; color: Theme.rust }
    ButtonInfo { id: investInfo; text: "BusinessCentre/InvestMoney"; assistantState: "Thinking"; assistantLine: "BusinessCentre/InvestMoneyLine"; color: Theme.blue }
    ButtonInfo { id: takeInfo; text: "BusinessCentre/TakeMoneyFromBank"; assistantState: "Thinking"; assistantLine: "BusinessCentre/TakeMoneyFromBankLine"; color: Theme.green }
    ButtonInfo { id: payOpenInfo; text: "BusinessCentre/OpenBuisnessPay"; assistantState: "Happy"; assistantLine: "BusinessCentre/OpenBuisnessPayLine"; color: Theme.green }
    ButtonInfo { id: bumsInfo; text: "BusinessCentre/IncreaseReputationBums"; assistantState: "Happy"; assistantLine: "BusinessCentre/IncreaseReputationBumsLine"; color: Theme.rust }
    ButtonInfo { id: bumsMoreInfo; text: "BusinessCentre/IncreaseReputationBumsMore"; assistantState: "Happy"; assistantLine: "BusinessCentre/IncreaseReputationBumsMoreLine"; color: Theme.rust }
    ButtonInfo { id: gopniksInfo; text: "BusinessCentre/IncreaseReputationGopniks"; assistantState: "Happy"; assistantLine: "BusinessCentre/IncreaseReputationGopniksLine"; color: Theme.violet }
    ButtonInfo { id: gopniksMoreInfo; text: "BusinessCentre/IncreaseReputationGopniksMore"; assistantState: "Happy"; assistantLine: "BusinessCentre/IncreaseReputationGopniksMoreLine"; color: Theme.violet }
    ButtonInfo { id: yesInfo; text: "BusinessCentre/InvestYes"; assistantState: "Casual"; assistantLine: "BusinessCentre/InvestYesLine"; color: Theme.green }
    ButtonInfo { id: aboutInfo; text: "BusinessCentre/InvestAbout"; assistantState: "Thinking"; assistantLine: "BusinessCentre/investAbout"; color: Theme.blue }
    ButtonInfo { id: payInvestInfo; text: "BusinessCentre/InvestPay"; assistantState: "Happy"; assistantLine: "BusinessCentre/InvestPayLine"; color: Theme.green }
    ButtonInfo { id: takeNowInfo; text: "BusinessCentre/TakeMoneyFromBankTake"; assistantState: "Happy"; assistantLine: "BusinessCentre/TakeMoneyFromBankTakeLine"; color: Theme.green }
    ReputationInvest { id: withBums; money: 1500; reputation: 25 }
    ReputationInvest { id: withBumsMore; money: 5000; reputation: 100 }
    ReputationInvest { id: withGopniks; money: 2000; reputation: 25 }
    ReputationInvest { id: withGopniksMore; money: 6500; reputation: 100 }

    BuisnessCenter {
        id: centre
        objectName: "centre.panel"
        panelAnimator: motion.animator
        actionsInfo: ({ "OpenBuisness": openInfo, "IncreaseReputation": reputationInfo, "InvestMoney": investInfo,
                        "TakeMoneyFromBank": takeInfo, "OpenBuisnessPay": payOpenInfo,
                        "IncreaseReputationBums": bumsInfo, "IncreaseReputationBumsMore": bumsMoreInfo,
                        "IncreaseReputationGopniks": gopniksInfo, "IncreaseReputationGopniksMore": gopniksMoreInfo,
                        "InvestYes": yesInfo, "InvestAbout": aboutInfo, "InvestPay": payInvestInfo,
                        "TakeMoneyFromBankTake": takeNowInfo })
        statesActions: ({ "Main": ["OpenBuisness", "IncreaseReputation", "InvestMoney", "TakeMoneyFromBank"],
                          "OpenBuisnessPay": ["OpenBuisnessPay"],
                          "IncreaseReputation": ["IncreaseReputationBums", "IncreaseReputationBumsMore",
                                                 "IncreaseReputationGopniks", "IncreaseReputationGopniksMore"],
                          "DidAdorirInvestStart": ["InvestYes", "InvestAbout"],
                          "DidAdorirInvestPay": ["InvestPay", "InvestAbout"],
                          "TakeMoneyFromBank": ["TakeMoneyFromBankTake"] })
        assistantSprites: ({ "Casual": ContentFiles.Art("assistant", "Casual"),
                             "Happy": ContentFiles.Art("assistant", "Happy"),
                             "Thinking": ContentFiles.Art("assistant", "Thinking") })
        actionButtons: [action0.uiButton, action1.uiButton, action2.uiButton, action3.uiButton]
        textWriter: writer
        assistant: face
        currency: "UI/currency"
        reputation: "Businesses/reputation"
        welcome: "BusinessCentre/welcome"
        investAbout: "BusinessCentre/investAbout"
        gopniksMaxReputation: "BusinessCentre/gopniksMaxReputation"
        homelessMaxReputation: "BusinessCentre/homelessMaxReputation"
        noMoney: "BusinessCentre/noMoney"
        noBankMoney: "BusinessCentre/noBankMoney"
        stopJoking: "BusinessCentre/stopJoking"
        soleProprietorStatus: "BusinessCentre/soleProprietorStatus"
        takeMoneyFromBank: 500
        investPayment: 4000
        openBuisness: 2500
        withBums: withBums
        withBumsMore: withBumsMore
        withGopniks: withGopniks
        withGopniksMore: withGopniksMore
        buyedSound: buyed
        confirmOpenSoleProprietor: registered
        newSoleProprietor: registerAgain
        analyticsSender: analytics
    }
}
