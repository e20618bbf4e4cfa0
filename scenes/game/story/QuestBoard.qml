import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// The quests board: the status line, a button for each side of town while no quest runs, and while one
// runs the button that does it, its progress ring and the way back to its panel. The game scene hands
// `triggers` to its sequence provider and puts `machine` and `reputation` in its start list.
Item {
    id: board
    required property Quest quest
    required property ShowMessageTrigger messageTrigger
    required property UIDamagedEffect damagedEffect
    // The bag that item quests take from, and the street games whose bins a search quest fills.
    required property CharacterInventory inventory
    required property Searching searching
    readonly property alias machine: machine
    readonly property alias reputation: reputation
    readonly property var triggers: [doQuest, noMoney, itemNotFit]
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 10
        Rectangle {
            width: parent.width
            height: status.implicitHeight + 20
            radius: Theme.radius
            color: Theme.ink
            Label {
                id: status
                objectName: "quests.status"
                x: 14
                y: 10
                width: parent.width - 28
                font: Theme.headingFont
                color: Theme.fillWarn
            }
        }
        Label {
            id: hint
            objectName: "quests.hint"
            width: parent.width
            caption: "Quests/hint"
            font: Theme.smallFont
            color: Theme.muted
        }
        QuestTakeButton { id: takeGeneral; objectName: "quests.take.General"; width: parent.width; fraction: 0; color: Theme.blue; onPointerClickEvent: board.quest.ShowQuest(0) }
        QuestTakeButton { id: takeHomeless; objectName: "quests.take.Homeless"; width: parent.width; fraction: 1; color: Theme.rust; onPointerClickEvent: board.quest.ShowQuest(1) }
        QuestTakeButton { id: takeGopniks; objectName: "quests.take.Gopniks"; width: parent.width; fraction: 2; color: Theme.violet; onPointerClickEvent: board.quest.ShowQuest(2) }
        Row {
            width: parent.width
            spacing: 12
            // The progress ring: how much of the quest is done.
            FilledImage {
                id: ring
                objectName: "quests.progress"
                width: 72
                height: 72
                UILine { id: arcTrack; anchors.fill: parent; anchors.margins: 4; widthScale: 2.4; startColor: Theme.well; endColor: Theme.well }
                UILineDrawer { ulLine: arcTrack; drawType: UILineDrawer.Circle }
                UILine { id: arc; anchors.fill: arcTrack; widthScale: 2.4; endRatio: 0 }
                UILineDrawer { id: arcDrawer; ulLine: arc; drawType: UILineDrawer.Circle }
                UIProgress { lineDrawer: arcDrawer; colorArray: [Theme.fillWarn, Theme.fillGood]; progress: ring.fillAmount }
                Label { id: progressText; objectName: "quests.progress.text"; anchors.centerIn: parent; font: Theme.captionFont; color: Theme.ink; wrap: false }
            }
            Column {
                width: parent.width - ring.width - 12
                spacing: 8
                anchors.verticalCenter: parent.verticalCenter
                TextButton { id: doQuestButton; objectName: "quests.do"; width: parent.width; color: Theme.green; onPointerClickEvent: doQuest.Trigger() }
                TextButton { id: current; objectName: "quests.current"; width: parent.width; caption: "Quests/current"; color: Theme.blue; onPointerClickEvent: board.quest.ShowCurrentQuest() }
            }
        }
    }

    GameTriggersConstructor { id: doQuest }
    GameTriggersConstructor {
        id: noMoney
        ShowMessageConstructable { showMessageTrigger: board.messageTrigger; messageString: "Quests/noMoney" }
    }
    GameTriggersConstructor {
        id: itemNotFit
        ShowMessageConstructable { showMessageTrigger: board.messageTrigger; messageString: "Quests/itemNotFit" }
    }
    SoundPlayer { id: sounds }
    OpenConfirmActionTrigger {
        id: confirm
        localizedStringCode: "Quests/actionReward"
        color: Theme.violet
        onAnswerYesEvent: machine.OnConfrimAction()
    }
    QuestMachine {
        id: machine
        objectName: "quests.machine"
        questStatusTmp: status
        inventory: board.inventory
        searching: board.searching
        questsMiniCategory: hint
        takeQuestButtons: ({ "General": takeGeneral, "Homeless": takeHomeless, "Gopniks": takeGopniks })
        doQuestConstructor: doQuest
        noMoneyConstructor: noMoney
        itemNotFitConstructor: itemNotFit
        chooseItem: "Quests/chooseItem"
        untilNewQuest: "Quests/untilNewQuest"
        hourTime: "Quests/hourTime"
        minTime: "Quests/minTime"
        questProgress: "Quests/questProgress"
        newQuestAvailable: "Quests/newQuestAvailable"
        allQuestsCompleted: "Quests/allQuestsCompleted"
        doQuestButton: doQuestButton
        currentQuestButton: current
        progress: ring
        progressTmp: progressText
        soundPlayer: sounds
        messageTrigger: board.messageTrigger
        damagedEffect: board.damagedEffect
        confirmActionTrigger: confirm
    }
    Reputation {
        id: reputation
        objectName: "quests.reputation"
        questMachine: machine
        takeQuestButtons: ({ "General": takeGeneral, "Homeless": takeHomeless, "Gopniks": takeGopniks })
    }
}
