import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities
import Doorstep.Scenario

// A test scene of the career screens over the head-up display: jobs, study and the fitness centre open
// from the buttons below, and the clock can be sent on by hours or a day, as sleep and work would.
HarnessScope {
    id: scope
    anchors.fill: parent
    initializables: [hud.uiPlayer, hud.uiLevel, study.runners, fitness.runners, jobs.job, study.machine, study.study,
        fitness.center]
    readonly property bool ru: ScenarioTools.language === "ru"

    Rectangle { anchors.fill: parent; color: "#3B3A48" }
    CityBackground { id: city; anchors.left: parent.left; anchors.right: parent.right; height: parent.height * 0.5 }
    Hud { id: hud; anchors.fill: parent }

    Grid {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 12
        columns: 4
        spacing: 6
        HarnessButton { objectName: "harness.jobs"; text: scope.ru ? "Работа" : "Jobs"; onPointerClickEvent: jobs.open() }
        HarnessButton { objectName: "harness.study"; text: scope.ru ? "Учёба" : "Study"; onPointerClickEvent: study.open() }
        HarnessButton { objectName: "harness.fitness"; text: scope.ru ? "Фитнес" : "Gym"; onPointerClickEvent: fitness.center.Open() }
        HarnessButton { objectName: "harness.cash"; text: "+5000"; onPointerClickEvent: scope.AddMoney(5000) }
        HarnessButton { objectName: "harness.hours"; text: "+6h"; onPointerClickEvent: scope.AddTime(360) }
        HarnessButton { objectName: "harness.day"; text: "+1d"; onPointerClickEvent: scope.AddTime(1440) }
        HarnessButton { objectName: "harness.morning"; text: scope.ru ? "Утро" : "6:00"; onPointerClickEvent: scope.NextMorning() }
        HarnessButton { objectName: "harness.language"; text: scope.ru ? "EN" : "RU"
            onPointerClickEvent: ScenarioTools.SelectLanguage(scope.ru ? "en" : "ru") }
    }

    JobsPanel { id: jobs; anchors.fill: parent; skillCheck: dial.skillCheck; uiPlayer: hud.uiPlayer; characterComment: hud.characterComment }
    StudyPanel { id: study; anchors.fill: parent; uiPlayer: hud.uiPlayer; characterComment: hud.characterComment }
    FitnessPanel { id: fitness; anchors.fill: parent; uiPlayer: hud.uiPlayer; characterComment: hud.characterComment }
    SkillCheckDial { id: dial; anchors.fill: parent }
}
