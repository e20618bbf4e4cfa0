import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// The fitness centre: the character's power, endurance and agility; tickets while none is valid, and
// while one is, the training with its price, gain and rest. The game scene puts `center` in its start
// list; the centre's button calls `center.Open()`.
Item {
    id: screen
    required property UIPlayer uiPlayer
    required property UICharacterComment characterComment
    readonly property alias center: center
    readonly property alias runners: provider
    // The top bar and the attribute bars, which stay above the open centre to show what training does.
    readonly property int barsHeight: 132

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "fitness.scrim"; onPointerClickEvent: center.Close() }
        Panel {
            id: panel
            objectName: "fitness"
            anchors.horizontalCenter: parent.horizontalCenter
            readonly property int bottomGap: 24
            anchors.bottom: parent.bottom
            anchors.bottomMargin: bottomGap
            width: Math.min(parent.width - 24, 384)
            caption: "Career/fitnessTitle"
            color: Theme.violet
            onCloseRequested: center.Close()
            Deferred {
                width: parent.width
                sourceComponent: Column {
                    width: parent.width
                    spacing: Theme.gap
                    Column {
                        id: rings
                        width: parent.width
                        spacing: 6
                        Repeater {
                            model: [["Power", center.power], ["Endurance", center.endurance], ["Agility", center.agility]]
                            CareerRing {
                                required property var modelData
                                objectName: "fitness." + modelData[0]
                                width: parent.width
                                caption: "Career/" + modelData[0]
                                text: modelData[1] + "%"
                                amount: modelData[1] / 100
                                color: Theme.fillWarn
                            }
                        }
                    }
                    Label {
                        id: statusLine
                        objectName: "fitness.status"
                        width: parent.width
                        visible: !center.ticketsShown
                        text: center.status
                        font: Theme.bodyFont
                        color: Theme.violet
                    }
                    Label {
                        id: ticketsHint
                        width: parent.width
                        visible: center.ticketsShown
                        caption: "Career/ticketsHint"
                        font: Theme.smallFont
                        color: Theme.muted
                    }
                    // The tickets or the training, scrolling when the screen is short: the panel stays clear
                    // of the bars that the centre raises above it.
                    ScrollList {
                        id: choices
                        objectName: "fitness.list"
                        width: parent.width
                        height: Math.min(view.contentHeight,
                            sheet.height - screen.barsHeight - panel.bottomGap - panel.headerHeight - 2 * Theme.padding
                            - rings.height - (center.ticketsShown ? ticketsHint.height : statusLine.height) - 2 * Theme.gap)
                        model: center.ticketsShown ? center.tickets : center.activities
                        delegate: TextButton {
                            required property var modelData
                            required property int index
                            objectName: center.ticketsShown ? "fitness.ticket" + index : "fitness." + modelData.name
                            width: choices.view.width
                            text: center.ticketsShown ? modelData.caption : modelData.text
                            color: modelData.color
                            interactable: center.ticketsShown || modelData.interactable
                            onPointerDownEvent: if (!center.ticketsShown) center.PreviewTraining(modelData.type, true)
                            onPointerUpEvent: if (!center.ticketsShown) center.PreviewTraining(modelData.type, false)
                            onPointerClickEvent: center.ticketsShown ? center.OnTicketClicked(index) : center.Train(modelData.type)
                        }
                    }
                }
            }
        }
    }
    PanelMotion { id: motion; panel: sheet; card: panel; blocker: scrim }
    ShowMessageTrigger { id: message; characterComment: screen.characterComment }
    GameTriggersConstructor {
        id: noMoney
        sequence: [ShowMessageConstructable { showMessageTrigger: message; messageType: 1; messageString: "Career/noMoney"; stringSplit: true }]
    }
    GameTriggersConstructorProvider { id: provider; uiPlayer: screen.uiPlayer; triggers: [noMoney] }
    OpenConfirmActionTrigger { id: ask; localizedStringCode: "Career/buyTicket"; color: Theme.violet; onAnswerYesEvent: center.BuyTicket() }
    FitnessCenter {
        id: center
        objectName: "fitness.panel"
        panelAnimator: motion.animator
        confirmActionTrigger: ask
        noMoneyConstructor: noMoney
        uiPlayer: screen.uiPlayer
        subscription: "Career/subscription"
        fitnessCenterEvent: "Career/timeLeft"
        currency: "UI/currency"
        reload: "Places/reload"
        days: "Time/days"
        hours: "Time/hours"
        minutes: "Time/minutes"
        ticketsInfo: [
            { price: 600, time: 1440, color: Theme.blue },
            { price: 1500, time: 4320, color: Theme.violet },
            { price: 3000, time: 10080, color: Theme.rust }
        ]
        activitiesInfo: ({
            "LiftingDumbbells": { string: "Career/LiftingDumbbells", timeRange: [40, 61], attributes: { "Cheerfulness": -10, "Satiety": -4 }, value: 0.02, price: 0, reloadMinutes: 180 },
            "PullBarbell": { string: "Career/PullBarbell", timeRange: [50, 71], attributes: { "Cheerfulness": -14, "Satiety": -5 }, value: 0.03, price: 0, reloadMinutes: 240 },
            "RunOnTrack": { string: "Career/RunOnTrack", timeRange: [30, 46], attributes: { "Cheerfulness": -8, "Satiety": -3, "Health": 2 }, value: 0.02, price: 0, reloadMinutes: 120 },
            "ExerciseBike": { string: "Career/ExerciseBike", timeRange: [30, 46], attributes: { "Cheerfulness": -6, "Happiness": 2 }, value: 0.015, price: 0, reloadMinutes: 90 },
            "BoxWithBum": { string: "Career/BoxWithBum", timeRange: [30, 41], attributes: { "Cheerfulness": -12, "Health": -3 }, value: 0.03, price: 50, reloadMinutes: 300 },
            "BoxWithGopnik": { string: "Career/BoxWithGopnik", timeRange: [30, 41], attributes: { "Cheerfulness": -15, "Health": -6 }, value: 0.05, price: 150, reloadMinutes: 480 },
            "Bathhouse": { string: "Career/Bathhouse", timeRange: [60, 91], attributes: { "Cheerfulness": 12, "Happiness": 8, "Temperature": 20 }, value: 0, price: 200, reloadMinutes: 720 }
        })
    }
}
