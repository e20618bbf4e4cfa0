import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Scenario

// A test scene of the head-up display over the city: the buttons along the bottom move the slot on as
// the game's rules would, so scenarios can watch the display follow.
HarnessScope {
    id: scope
    anchors.fill: parent
    initializables: [hud.uiPlayer, hud.uiLevel, hud.uiStatistics, city.background]
    readonly property bool ru: ScenarioTools.language === "ru"

    Rectangle { anchors.fill: parent; color: "#3B3A48" }
    CityBackground { id: city; anchors.left: parent.left; anchors.right: parent.right; height: parent.height * 0.5 }
    Precipitation { id: weather; anchors.fill: parent }
    ParticlesEmissionAnimator { id: rain; particleSystem: weather.particles; emissionRange: Qt.point(0, 160) }
    StateEffects { id: effects }
    Hud { id: hud; anchors.fill: parent }

    Grid {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 12
        columns: 4
        spacing: 6
        HarnessButton { objectName: "harness.earn"; text: "+250"; onPointerClickEvent: scope.AddMoney(250) }
        HarnessButton { objectName: "harness.eat"; text: scope.ru ? "Есть" : "Eat"
            onPointerClickEvent: { scope.AddMoney(-40); scope.AddAttribute("Satiety", 25) } }
        HarnessButton { objectName: "harness.hurt"; text: scope.ru ? "Удар" : "Hurt"; onPointerClickEvent: { scope.AddAttribute("Health", -30); effects.damaged.Play(0.6, 1) } }
        HarnessButton { objectName: "harness.cold"; text: scope.ru ? "Холод" : "Cold"
            onPointerClickEvent: { scope.SetRate("Temperature", -2); scope.SetRate("Satiety", 0.4) } }
        HarnessButton {
            objectName: "harness.preview"; text: scope.ru ? "Смена" : "Shift"
            onPointerDownEvent: {
                hud.uiPlayer.ShowPreMoney(180)
                hud.uiAttributes.SetPreAttribute(1, scope.Value("Satiety"), -35)
                hud.uiAttributes.SetPreAttribute(2, scope.Value("Cheerfulness"), -50)
            }
            onPointerUpEvent: { hud.uiPlayer.HidePreMoney(); hud.uiAttributes.HidePreAttributes() }
        }
        HarnessButton { objectName: "harness.say"; text: scope.ru ? "Фраза" : "Say"
            onPointerClickEvent: hud.characterComment.Show(scope.ru ? "Кто-то жарит блинчики. Везёт же людям." : "Somebody's breakfast smells wonderful. Good for them.", 3) }
        HarnessButton { objectName: "harness.learn"; text: "+XP"; onPointerClickEvent: scope.AddExperiance(60) }
        HarnessButton { objectName: "harness.hour"; text: "+4h"; onPointerClickEvent: scope.AddTime(240) }
        HarnessButton { objectName: "harness.rain"; text: scope.ru ? "Дождь" : "Rain"; onPointerClickEvent: rain.Play(1) }
        HarnessButton { objectName: "harness.dry"; text: scope.ru ? "Сухо" : "Dry"; onPointerClickEvent: rain.Stop() }
        HarnessButton { objectName: "harness.name"; text: scope.ru ? "Имя" : "Name"
            onPointerClickEvent: scope.SetName("Ann <b>Lee</b> Bartholomew-Featherstonehaugh the Third of Upper Wallop <#f00>") }
        HarnessButton { objectName: "harness.tired"; text: scope.ru ? "Устал" : "Tired"; onPointerClickEvent: effects.fallAsleep.Play(0.7) }
        HarnessButton { objectName: "harness.rest"; text: scope.ru ? "Бодр" : "Rested"; onPointerClickEvent: effects.fallAsleep.Stop() }
        HarnessButton { objectName: "harness.language"; text: scope.ru ? "EN" : "RU"
            onPointerClickEvent: ScenarioTools.SelectLanguage(scope.ru ? "en" : "ru") }
    }
}
