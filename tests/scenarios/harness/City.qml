import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities
import Doorstep.Scenario

// A test scene of the map and the taxi over the head-up display: the buttons below open the map as the
// game's map button would, ask for the bins as a search row would, and move the slot on (money, a
// gadget, the next morning), so scenarios can walk and ride by touch.
HarnessScope {
    id: scope
    anchors.fill: parent
    initializables: [provider, hud.uiPlayer, hud.uiLevel, mapPanel.map]
    readonly property bool ru: ScenarioTools.language === "ru"
    property string last: "none"
    readonly property alias hud: street.hud

    HarnessStreet { id: street; anchors.fill: parent; last: scope.last }

    ShowMessageTrigger { id: message; characterComment: hud.characterComment }
    GameTriggersConstructorProvider { id: provider; uiPlayer: hud.uiPlayer; triggers: [bins] }
    GameTriggersConstructor {
        id: bins
        GoToDestinationMapConstructable {
            destinations: ["TrashCan01", "TrashCan02", "TrashCan03"]
            map: mapPanel.map
            mapMode: Map.OnlyTrashcans
            messageTrigger: message
            message: "Map/pickBin"
            onMoved: { mapPanel.map.Close(); bins.Trigger() }
        }
        onCompleteEvent: scope.last = "at the bins"
        onFailedEvent: scope.last = "to the map"
    }

    Grid {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 12
        columns: 4
        spacing: 6
        HarnessButton { objectName: "harness.map"; text: scope.ru ? "Карта" : "Map"; onPointerClickEvent: mapPanel.map.Open(0) }
        HarnessButton { objectName: "harness.bins"; text: scope.ru ? "Баки" : "Bins"; onPointerClickEvent: bins.Trigger() }
        HarnessButton { objectName: "harness.cash"; text: "+500"; onPointerClickEvent: scope.AddMoney(500) }
        HarnessButton { objectName: "harness.broke"; text: "−500"; onPointerClickEvent: scope.AddMoney(-500) }
        HarnessButton { objectName: "harness.scanner"; text: scope.ru ? "Сканер" : "Scanner"; onPointerClickEvent: scope.Wear("Scaner") }
        HarnessButton { objectName: "harness.morning"; text: scope.ru ? "Утро" : "Morning"; onPointerClickEvent: scope.AddTime(1440) }
        HarnessButton { objectName: "harness.read"; text: "?"
            onPointerClickEvent: scope.last = "cheer " + Math.round(scope.Value("Cheerfulness")) + " money " + scope.Money()
                + " at " + scope.Minutes() }
        HarnessButton { objectName: "harness.language"; text: scope.ru ? "EN" : "RU"
            onPointerClickEvent: ScenarioTools.SelectLanguage(scope.ru ? "en" : "ru") }
    }

    MapPanel { id: mapPanel; movement: travel.movement; taxiEffect: ride.effect; characterComment: hud.characterComment }
    TravelPanel { id: travel }
    TaxiRide { id: ride; towards: mapPanel.map.otherDistrictStr }
}
