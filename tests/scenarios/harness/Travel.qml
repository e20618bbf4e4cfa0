import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.Activities
import Doorstep.Game.Simulation
import Doorstep.Scenario

// A test scene of walking: a row that walks to the canteen, and the travel card that plays the walk.
HarnessScope {
    id: scope
    anchors.fill: parent
    initializables: [provider]
    readonly property bool ru: ScenarioTools.language === "ru"

    Rectangle { anchors.fill: parent; color: Theme.ink }
    Column {
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 12
        PlaceRow { id: canteen; width: parent.width; name: "walk.Canteen"; destination: "Canteen"; movement: travel.movement; color: Theme.green }
        PlaceRow { id: park; width: parent.width; name: "walk.Park"; destination: "Park"; movement: travel.movement; color: Theme.blue }
        Label {
            objectName: "walk.cheer"
            text: "cheer " + Math.round(scope.cheer)
            font: Theme.bodyFont
            color: Theme.paper
        }
    }
    property real cheer: 100
    Connections {
        target: canteen
        function onCompleted() { scope.cheer = scope.Value("Cheerfulness") }
    }
    Connections {
        target: park
        function onCompleted() { scope.cheer = scope.Value("Cheerfulness") }
    }
    TravelPanel { id: travel }
    GameTriggersConstructorProvider { id: provider; uiPlayer: null; triggers: [canteen.sequence, park.sequence] }
    HarnessButton {
        objectName: "harness.language"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        text: scope.ru ? "EN" : "RU"
        onPointerClickEvent: ScenarioTools.SelectLanguage(scope.ru ? "en" : "ru")
    }
}
