import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// The quest panel: who asks and what they say, typed out as they would say it, what to do, what it pays,
// and the one button that takes the quest on, gives it up or takes the reward.
Item {
    id: screen
    required property ShowMessageTrigger messageTrigger
    readonly property alias quest: quest

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "quest.scrim"; onPointerClickEvent: quest.Close() }
        Panel {
            id: panel
            objectName: "quest"
            anchors.centerIn: parent
            width: Math.min(parent.width - 24, 384)
            caption: "Quests/title"
            color: quest.questFraction === 1 ? Theme.rust : quest.questFraction === 2 ? Theme.violet : Theme.blue
            onCloseRequested: quest.Close()
            Column {
                width: parent.width
                spacing: 12
                Label {
                    id: name
                    objectName: "quest.name"
                    width: parent.width
                    font: Theme.titleFont
                    color: Theme.ink
                }
                Row {
                    width: parent.width
                    spacing: 12
                    Rectangle {
                        id: portrait
                        width: 76
                        height: 76
                        radius: Theme.radius
                        color: Theme.well
                        Image {
                            id: client
                            anchors.fill: parent
                            anchors.margins: 4
                            fillMode: Image.PreserveAspectFit
                            sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale))
                        }
                    }
                    // The speech bubble: what the client says, typed out.
                    Rectangle {
                        width: parent.width - portrait.width - 12
                        height: Math.max(portrait.height, said.implicitHeight + 20)
                        radius: Theme.radius
                        color: Theme.field
                        border.color: Theme.wellEdge
                        border.width: 1
                        Label {
                            id: said
                            objectName: "quest.description"
                            x: 12
                            y: 10
                            width: parent.width - 24
                            font: Theme.bodyFont
                            color: Theme.ink
                        }
                        ButtonEventTrigger {
                            objectName: "quest.skip"
                            anchors.fill: parent
                            pressSound: ""
                            visible: writer.writing
                            onPointerClickEvent: writer.ForceComplete()
                        }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: goal.implicitHeight + 24
                    radius: Theme.radius
                    color: Theme.well
                    Row {
                        id: goal
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 12
                        Image {
                            id: objectiveIcon
                            width: 40
                            height: 40
                            fillMode: Image.PreserveAspectFit
                            sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale))
                        }
                        Label {
                            id: objective
                            objectName: "quest.objective"
                            width: parent.width - 52
                            font: Theme.smallFont
                            color: Theme.ink
                        }
                    }
                }
                Flow {
                    width: parent.width
                    spacing: 8
                    QuestRewardChip { id: moneyRow; objectName: "quest.money"; icon: "coin"; tint: Theme.fillWarn }
                    QuestRewardChip { id: reputationRow; objectName: "quest.reputation"; kind: "achievements"; icon: "Achive500Reputation"; tint: Theme.fillGood }
                    QuestRewardChip { id: experianceRow; objectName: "quest.experiance"; kind: "achievements"; icon: "Achive10Level"; tint: "#B7D3F0" }
                }
                TextButton {
                    id: main
                    objectName: "quest.main"
                    width: parent.width
                    onPointerClickEvent: quest.GetRewardOrStartQuest()
                }
            }
        }
    }
    TextWriter { id: writer; textTmp: said; writeSpeed: 0.02 }
    QuestReward { id: moneyReward; line: "Quests/rewardMoney"; gameobject: moneyRow; text: moneyRow.label }
    QuestReward { id: reputationReward; line: "Quests/rewardReputation"; gameobject: reputationRow; text: reputationRow.label }
    QuestReward { id: experianceReward; line: "Quests/rewardExperiance"; gameobject: experianceRow; text: experianceRow.label }
    FirebaseAnalyticsSender { id: analytics }
    PanelMotion { id: motion; panel: sheet; card: panel; blocker: scrim }
    Quest {
        id: quest
        objectName: "quest.panel"
        messageTrigger: screen.messageTrigger
        panelAnimator: motion.animator
        clientImage: client
        objectiveImage: objectiveIcon
        questNameTmp: name
        moneyReward: moneyReward
        reputationReward: reputationReward
        experianceReward: experianceReward
        descriptionWriter: writer
        objectiveTmp: objective
        positiveNegativeColors: [Theme.green, Theme.red]
        startTaskButton: main
        mainObjective: "Quests/mainObjective"
        startTask: "Quests/startTask"
        refuseTask: "Quests/refuseTask"
        getReward: "Quests/getReward"
        noSpace: "Quests/noSpace"
        questStarted: "Quests/questStarted"
        questCompleted: "Quests/questCompleted"
        questRejected: "Quests/questRejected"
        analyticsSender: analytics
    }
}
