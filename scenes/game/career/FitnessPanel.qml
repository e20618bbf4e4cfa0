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

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "fitness.scrim"; onPointerClickEvent: center.Close() }
        Panel {
            id: panel
            objectName: "fitness"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            width: Math.min(parent.width - 24, 384)
            caption: "Career/fitnessTitle"
            color: Theme.violet
            onCloseRequested: center.Close()
            Column {
                width: parent.width
                spacing: Theme.gap
                Column {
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
                    objectName: "fitness.status"
                    width: parent.width
                    visible: !center.ticketsShown
                    text: center.status
                    font: Theme.bodyFont
                    color: Theme.violet
                }
                Label {
                    width: parent.width
                    visible: center.ticketsShown
                    caption: "Career/ticketsHint"
                    font: Theme.smallFont
                    color: Theme.muted
                }
                Repeater {
                    model: center.ticketsShown ? center.tickets : []
                    TextButton {
                        required property var modelData
                        required property int index
                        objectName: "fitness.ticket" + index
                        width: parent.width
                        text: modelData.caption
                        color: modelData.color
                        onPointerClickEvent: center.OnTicketClicked(index)
                    }
                }
                Repeater {
                    model: center.ticketsShown ? [] : center.activities
                    TextButton {
                        required property var modelData
                        objectName: "fitness." + modelData.name
                        width: parent.width
                        text: modelData.text
                        color: modelData.color
                        interactable: modelData.interactable
                        onPointerDownEvent: center.PreviewTraining(modelData.type, true)
                        onPointerUpEvent: center.PreviewTraining(modelData.type, false)
                        onPointerClickEvent: center.Train(modelData.type)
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
