import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities
import Doorstep.Scenario

// A test scene of the street's screens over the head-up display: a shift that asks for the timing dial
// first, and the buttons below open the rest, so scenarios can play them as the game's buttons would.
HarnessScope {
    id: scope
    anchors.fill: parent
    initializables: [provider, hud.uiPlayer, hud.uiLevel, phone.machine, skills.skills]
    readonly property bool ru: ScenarioTools.language === "ru"
    property string last: "none"
    readonly property alias hud: street.hud

    HarnessStreet { id: street; anchors.fill: parent; last: scope.last }

    GameTriggersConstructorProvider { id: provider; uiPlayer: hud.uiPlayer; triggers: [easyShift, hardShift] }
    GameTriggersConstructor {
        id: easyShift
        sequence: [
            SkillCheckConstructable { skillCheck: dial.skillCheck; radius: 0.9; timeInSeconds: 1.2 },
            MoneyOperationsConstructable { value: 120 }
        ]
        onCompleteEvent: scope.last = "paid"
        onFailedEvent: scope.last = "missed"
    }
    GameTriggersConstructor {
        id: hardShift
        sequence: [
            SkillCheckConstructable { skillCheck: dial.skillCheck; radius: 0.05; timeInSeconds: 1.2 },
            MoneyOperationsConstructable { value: 300 }
        ]
        onCompleteEvent: scope.last = "paid"
        onFailedEvent: scope.last = "missed"
    }

    Grid {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 12
        columns: 4
        spacing: 6
        HarnessButton { objectName: "harness.easy"; text: scope.ru ? "Смена" : "Shift"; onPointerClickEvent: easyShift.Trigger() }
        HarnessButton { objectName: "harness.hard"; text: scope.ru ? "Трудно" : "Hard"; onPointerClickEvent: hardShift.Trigger() }
        HarnessButton { objectName: "harness.phone1"; text: "☎ 1"; onPointerClickEvent: phone.machine.Open(0) }
        HarnessButton { objectName: "harness.phone2"; text: "☎ 2"; onPointerClickEvent: phone.machine.Open(1) }
        HarnessButton { objectName: "harness.phone3"; text: "☎ 3"; onPointerClickEvent: phone.machine.Open(2) }
        HarnessButton { objectName: "harness.skills"; text: scope.ru ? "Навыки" : "Skills"; onPointerClickEvent: skills.skills.Open() }
        HarnessButton { objectName: "harness.learn"; text: "+XP"; onPointerClickEvent: scope.AddExperiance(900) }
        HarnessButton { objectName: "harness.cash"; text: "+500"; onPointerClickEvent: scope.AddMoney(500) }
        HarnessButton { objectName: "harness.flat"; text: "0%"; onPointerClickEvent: scope.SetBattery(0) }
        HarnessButton { objectName: "harness.low"; text: "3%"; onPointerClickEvent: scope.SetBattery(0.03) }
        HarnessButton { objectName: "harness.full"; text: "100%"; onPointerClickEvent: scope.SetBattery(1) }
        HarnessButton { objectName: "harness.language"; text: scope.ru ? "EN" : "RU"
            onPointerClickEvent: ScenarioTools.SelectLanguage(scope.ru ? "en" : "ru") }
    }

    StateEffects { id: effects }
    SkillsScreen { id: skills; anchors.fill: parent; vignette: effects.vignette }
    PhoneScreen { id: phone; anchors.fill: parent; characterComment: hud.characterComment }
    SkillCheckDial { id: dial; anchors.fill: parent }
}
