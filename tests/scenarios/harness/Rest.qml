import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities
import Doorstep.Scenario

// A test scene of sleep, the places to eat and unwind, and the effects panel over the head-up display,
// with the character's rules running over the time they spend. The buttons below move the character,
// give money, clothes and effects, and read the attributes into the middle label, as the game would.
HarnessScope {
    id: scope
    anchors.fill: parent
    initializables: [sleep.provider, place.provider, hud.uiPlayer, hud.uiLevel, logic, effects.effects, sleep.sleep,
        places]
    readonly property bool ru: ScenarioTools.language === "ru"
    property string last: "none"

    function read() {
        scope.last = ["H", "S", "C", "J", "T"].map((letter, i) => letter + Math.round(scope.Value(
            ["Health", "Satiety", "Cheerfulness", "Happiness", "Temperature"][i]))).join(" ")
            + " | " + scope.Money()
    }

    Rectangle { anchors.fill: parent; color: "#3B3A48" }
    CityBackground { id: city; anchors.left: parent.left; anchors.right: parent.right; height: parent.height * 0.5 }
    Hud { id: hud; anchors.fill: parent; panels: panels; onEffectsRequested: effects.effects.Open() }
    Label {
        objectName: "harness.last"
        anchors.centerIn: parent
        text: scope.last
        font: Theme.bodyFont
        color: Theme.white
        wrap: false
    }
    Label {
        objectName: "harness.clock"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.verticalCenter
        anchors.bottomMargin: 28
        text: scope.clock
        font: Theme.bodyFont
        color: Theme.white
        wrap: false
    }
    Label {
        objectName: "harness.heard"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.verticalCenter
        anchors.topMargin: 28
        text: scope.heard
        font: Theme.bodyFont
        color: Theme.white
        wrap: false
    }

    StateEffects { id: states }
    ParticleSystem { id: crumbSystem }
    ParticlesEmissionAnimator { id: crumbs; particleSystem: crumbSystem }
    FirebaseAnalyticsSender { id: analytics }
    CharacterHealthMachine { id: health; dyingEffect: states.dying; deathEffect: states.dying; analyticsSender: analytics }
    CharacterSatietyMachine { id: satiety; starveParticles: crumbs }
    CharacterCheerfulnessMachine { id: cheer; fallAsleepEffect: states.fallAsleep }
    CharacterLogic { id: logic; healthMachine: health; satietyMachine: satiety; cheerfulnessMachine: cheer }
    MiniCategoryController {
        id: places
        categoryOnDestination: ({ "Canteen": { "category": "Canteen", "button": canteen },
                                  "Park": { "category": "WalkWithFriends", "button": park } })
        category: place.category
    }

    Grid {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 12
        columns: 4
        spacing: 6
        HarnessButton { objectName: "harness.sleep"; text: scope.ru ? "Сон" : "Sleep"; onPointerClickEvent: sleep.sleep.Open() }
        HarnessButton { id: canteen; objectName: "harness.canteen"; text: scope.ru ? "Столовая" : "Canteen"; onPointerClickEvent: scope.GoTo("Canteen") }
        HarnessButton { id: park; objectName: "harness.park"; text: scope.ru ? "Парк" : "Park"; onPointerClickEvent: scope.GoTo("Park") }
        HarnessButton { objectName: "harness.bins"; text: scope.ru ? "Баки" : "Bins"; onPointerClickEvent: scope.GoTo("TrashCan01") }
        HarnessButton { objectName: "harness.cash"; text: "+50"; onPointerClickEvent: scope.AddMoney(50) }
        HarnessButton { objectName: "harness.tired"; text: "-60"; onPointerClickEvent: scope.AddAttribute("Cheerfulness", -60) }
        HarnessButton { objectName: "harness.alarm"; text: "⏰"; onPointerClickEvent: scope.Wear("Alarm") }
        HarnessButton { objectName: "harness.read"; text: "?"; onPointerClickEvent: scope.read() }
        HarnessButton { objectName: "harness.timed"; text: "+2h"; onPointerClickEvent: scope.AddEffect("Satiety", 120, 2) }
        HarnessButton { objectName: "harness.endless"; text: "∞"; onPointerClickEvent: scope.AddEffect("Reborn", 0, 1) }
        HarnessButton { objectName: "harness.hour"; text: "1h"; onPointerClickEvent: scope.AddTime(60) }
        HarnessButton { objectName: "harness.hungry"; text: "🍞-50"; onPointerClickEvent: scope.AddAttribute("Satiety", -50) }
        HarnessButton { objectName: "harness.language"; text: scope.ru ? "EN" : "RU"
            onPointerClickEvent: ScenarioTools.SelectLanguage(scope.ru ? "en" : "ru") }
    }

    // Where the panels live: the attribute bars rise above them while one is open.
    Item {
        id: panels
        anchors.fill: parent
        SleepPanel { id: sleep; uiPlayer: hud.uiPlayer; characterComment: hud.characterComment }
        PlacePanel { id: place; uiPlayer: hud.uiPlayer; characterComment: hud.characterComment }
        EffectsPanel { id: effects; uiPlayer: hud.uiPlayer; characterComment: hud.characterComment }
    }
}
