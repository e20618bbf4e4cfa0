import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Activities
import Doorstep.Scenario

// A test scene of the street games over the head-up display: the buttons below open the bins, the
// underpass and the park as the game's rows would, and fill the bag or empty the bins first.
HarnessScope {
    id: scope
    anchors.fill: parent
    initializables: [hud.uiPlayer, hud.uiLevel, games.searching]
    readonly property bool ru: ScenarioTools.language === "ru"

    Rectangle { anchors.fill: parent; color: "#3B3A48" }
    CityBackground { id: city; anchors.left: parent.left; anchors.right: parent.right; height: parent.height * 0.5 }
    Hud { id: hud; anchors.fill: parent }
    Label {
        id: bagLabel
        objectName: "harness.bag"
        anchors.centerIn: parent
        font: Theme.headingFont
        color: Theme.white
        wrap: false
        function read() { text = "bag " + scope.BagPlaces() + " bottles " + scope.Carried("Bottle") }
        Component.onCompleted: read()
    }

    Grid {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 12
        columns: 5
        spacing: 6
        // Ten buttons in two rows: shrunk to the window's width, so none of them runs off its edge.
        scale: Math.min(1, (parent.width - 8) / implicitWidth)
        transformOrigin: Item.Bottom
        HarnessButton { objectName: "harness.bins"; text: scope.ru ? "Баки" : "Bins"; onPointerClickEvent: games.searching.Open(0) }
        HarnessButton { objectName: "harness.beg"; text: scope.ru ? "Просить" : "Beg"; onPointerClickEvent: games.searching.Open(1) }
        HarnessButton { objectName: "harness.bottles"; text: scope.ru ? "Бутылки" : "Bottles"; onPointerClickEvent: games.searching.Open(2) }
        HarnessButton { objectName: "harness.fill"; text: "+8"; onPointerClickEvent: { for (let i = 0; i < 8; ++i) scope.Carry("Apple", 1) } }
        HarnessButton { objectName: "harness.fillBottles"; text: "+7×20"; onPointerClickEvent: { for (let i = 0; i < 7; ++i) scope.Carry("Bottle", 20) } }
        HarnessButton { objectName: "harness.emptyBins"; text: "0%"; onPointerClickEvent: scope.SetTrashCans(0) }
        HarnessButton { objectName: "harness.lowBins"; text: "10%"; onPointerClickEvent: scope.SetTrashCans(0.1) }
        HarnessButton { objectName: "harness.check"; text: "?"; onPointerClickEvent: bagLabel.read() }
        HarnessButton { objectName: "harness.language"; text: scope.ru ? "EN" : "RU"
            onPointerClickEvent: ScenarioTools.SelectLanguage(scope.ru ? "en" : "ru") }
    }

    SearchingScreen { id: games; anchors.fill: parent; uiPlayer: hud.uiPlayer }
}
