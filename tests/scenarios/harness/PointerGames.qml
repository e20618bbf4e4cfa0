import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Scenario

// A test scene of the shared hold and dial: a button to hold down for a second and a half, and a
// button that asks the dial for a stretch of up to two hours, each telling how it ended.
HarnessScope {
    id: scope
    anchors.fill: parent
    readonly property bool ru: ScenarioTools.language === "ru"
    property string last: "none"

    Rectangle { anchors.fill: parent; color: "#3B3A48" }
    Label {
        objectName: "harness.last"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        text: scope.last
        font: Theme.headingFont
        color: Theme.white
        wrap: false
    }
    HoldableTrigger {
        id: hold
        maxDistance: 40
        timeInSeconds: 1.5
        color: Theme.fillGood
        onHoldableComplete: scope.last = "held"
        onHoldableFailed: scope.last = "let go"
    }
    RoundChooserTrigger {
        id: dial
        range: Qt.point(0, 120)
        actionText: "Search/done"
        format: RoundChooser.Time
        onGoodResult: (value) => scope.last = "chose " + value
        onBadResult: (value) => scope.last = "closed at " + value
    }
    Column {
        anchors.centerIn: parent
        spacing: 12
        HarnessButton {
            objectName: "harness.hold"
            width: 200
            text: scope.ru ? "Держать" : "Hold"
            onPointerDownEvent: hold.Trigger(true)
            onPointerUpEvent: hold.Trigger(false)
        }
        HarnessButton { objectName: "harness.dial"; width: 200; text: scope.ru ? "Круг" : "Dial"; onPointerClickEvent: dial.Trigger() }
        HarnessButton { objectName: "harness.language"; width: 200; text: scope.ru ? "EN" : "RU"
            onPointerClickEvent: ScenarioTools.SelectLanguage(scope.ru ? "en" : "ru") }
    }
}
