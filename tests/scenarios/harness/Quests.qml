import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities
import Doorstep.Scenario

// A test scene of the quests board on a category page under the head-up display, with the quest panel
// over it, and buttons that move the slot on as play elsewhere would: money, time, things in the bag and
// the quests already done.
HarnessScope {
    id: scope
    anchors.fill: parent
    initializables: [provider, hud.uiPlayer, hud.uiLevel, board.machine, board.reputation]
    readonly property bool ru: ScenarioTools.language === "ru"

    Rectangle { anchors.fill: parent; color: "#3B3A48" }
    CityBackground { anchors.left: parent.left; anchors.right: parent.right; height: parent.height * 0.5 }
    Hud { id: hud; anchors.fill: parent }
    Rectangle {
        id: page
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: tools.top
        anchors.margins: 12
        height: board.implicitHeight + 28
        radius: Theme.radiusLarge
        color: Qt.rgba(0.10, 0.09, 0.13, 0.82)
        QuestBoard {
            id: board
            x: 14
            y: 14
            width: parent.width - 28
            quest: panel.quest
            messageTrigger: message
            damagedEffect: effects.damaged
            inventory: null
            searching: null
        }
    }
    ShowMessageTrigger { id: message; characterComment: hud.characterComment }
    GameTriggersConstructorProvider { id: provider; uiPlayer: hud.uiPlayer; triggers: board.triggers }

    Grid {
        id: tools
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 8
        columns: 4
        spacing: 6
        HarnessButton { objectName: "harness.cash"; text: "+500"; onPointerClickEvent: scope.AddMoney(500) }
        HarnessButton { objectName: "harness.day"; text: scope.ru ? "+день" : "+day"; onPointerClickEvent: scope.AddTime(1440) }
        HarnessButton { objectName: "harness.hour"; text: scope.ru ? "+час" : "+hour"; onPointerClickEvent: scope.AddTime(60) }
        HarnessButton { objectName: "harness.strong"; text: "+XP"; onPointerClickEvent: scope.AddExperiance(900) }
        HarnessButton { objectName: "harness.attack"; text: "G3"; onPointerClickEvent: scope.SetQuestsDone("General", 2) }
        HarnessButton { objectName: "harness.reward"; text: "H7"; onPointerClickEvent: scope.SetQuestsDone("Homeless", 6) }
        HarnessButton { objectName: "harness.fill"; text: scope.ru ? "Сумка" : "Bag"; onPointerClickEvent: scope.Carry("Bottle", 7) }
        HarnessButton { objectName: "harness.language"; text: scope.ru ? "EN" : "RU"
            onPointerClickEvent: ScenarioTools.SelectLanguage(scope.ru ? "en" : "ru") }
    }

    StateEffects { id: effects }
    QuestPanel { id: panel; anchors.fill: parent; messageTrigger: message }
}
