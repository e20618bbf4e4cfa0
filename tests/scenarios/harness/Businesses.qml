import QtQuick
import Doorstep
import Doorstep.App
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities
import Doorstep.Scenario

// A test scene of the business page over the head-up display, placed as the game's category page will
// place it, with the business panel, the business centre and the walk there. The buttons below move
// the slot on as the game would: money, the phone account, savings, reputation and a night.
HarnessScope {
    id: scope
    anchors.fill: parent
    initializables: [hud.uiPlayer, hud.uiLevel, provider, list.business, centre.centre]
    readonly property bool ru: ScenarioTools.language === "ru"

    SaveGameOnExit {}
    Rectangle { anchors.fill: parent; color: "#3B3A48" }
    CityBackground { id: city; anchors.left: parent.left; anchors.right: parent.right; height: parent.height * 0.5 }
    Hud { id: hud; anchors.fill: parent }

    // As the game's business page holds the rows: a paper card that scrolls.
    Rectangle {
        id: card
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: buttons.top
        anchors.topMargin: 300
        anchors.margins: 8
        radius: Theme.radiusLarge
        color: Theme.paper
        Flickable {
            anchors.fill: parent
            anchors.margins: 12
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentHeight: list.implicitHeight
            BusinessList {
                id: list
                width: parent.width
                uiPlayer: hud.uiPlayer
                movement: travel.movement
                openBusiness: panel.openBusiness
                centre: centre.centre
            }
        }
    }
    GameTriggersConstructorProvider { id: provider; uiPlayer: hud.uiPlayer; triggers: [list.centreWalk] }

    Grid {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 8
        columns: 4
        spacing: 6
        HarnessButton { objectName: "harness.cash"; text: "+5000"; onPointerClickEvent: scope.AddMoney(5000) }
        HarnessButton { objectName: "harness.account"; text: scope.ru ? "Счёт" : "Bank"; onPointerClickEvent: scope.AddAccount(5000) }
        HarnessButton { objectName: "harness.savings"; text: scope.ru ? "Копилка" : "Savings"; onPointerClickEvent: scope.AddSavings(500) }
        HarnessButton { objectName: "harness.street"; text: scope.ru ? "Улица +50" : "Street +50"; onPointerClickEvent: scope.AddReputation("Homeless", 50) }
        HarnessButton { objectName: "harness.lads"; text: scope.ru ? "Пацаны +50" : "Lads +50"; onPointerClickEvent: scope.AddReputation("Gopniks", 50) }
        HarnessButton { objectName: "harness.night"; text: scope.ru ? "Ночь" : "Night"; onPointerClickEvent: { scope.AddTime(1440); scope.AddTime(1) } }
        HarnessButton { objectName: "harness.spend"; text: "−5000"; onPointerClickEvent: scope.AddMoney(-5000) }
        HarnessButton { objectName: "harness.language"; text: scope.ru ? "EN" : "RU"
            onPointerClickEvent: ScenarioTools.SelectLanguage(scope.ru ? "en" : "ru") }
    }

    BusinessPanel { id: panel; anchors.fill: parent; characterComment: hud.characterComment }
    BusinessCentre { id: centre; anchors.fill: parent }
    TravelPanel { id: travel }
}
