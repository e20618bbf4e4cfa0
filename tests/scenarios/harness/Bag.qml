import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities
import Doorstep.Scenario

// A test scene of the bag over the head-up display: buttons below fill the bag as bins and shops
// would, open it, and ask for an item to mend as a repair would, so scenarios play it by touch.
HarnessScope {
    id: scope
    anchors.fill: parent
    initializables: [provider, hud.uiPlayer, hud.uiLevel, phone.machine, bag.inventory]
    components: [bag.inventory, bag.itemInfo]
    readonly property bool ru: ScenarioTools.language === "ru"
    property string last: "none"
    readonly property alias hud: street.hud
    // Into the bag as a bin would put them: what does not fit stays behind.
    function find(items) {
        for (const entry of items)
            if (scope.BagPlaces() < 8) {
                if (entry[1] < 1) scope.CarryWorn(entry[0], entry[1]); else scope.Carry(entry[0], entry[1])
            }
    }

    HarnessStreet { id: street; anchors.fill: parent; last: scope.last }

    GameTriggersConstructorProvider { id: provider; uiPlayer: hud.uiPlayer; triggers: [mend] }
    GameTriggersConstructor {
        id: mend
        sequence: [
            ChooseItemConstructable { inventory: bag.inventory; text: "Bag/chooseMend"; closeOnChoose: true; durabilityRange: Qt.point(0.01, 0.99) },
            MoneyOperationsConstructable { value: 10 }
        ]
        onCompleteEvent: scope.last = "mended"
        onFailedEvent: scope.last = "not mended"
    }

    Grid {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 12
        columns: 4
        spacing: 6
        HarnessButton { objectName: "harness.bag"; text: scope.ru ? "Сумка" : "Bag"; onPointerClickEvent: bag.inventory.Open() }
        HarnessButton { objectName: "harness.mend"; text: scope.ru ? "Чинить" : "Mend"; onPointerClickEvent: mend.Trigger() }
        HarnessButton {
            objectName: "harness.clothes"
            text: scope.ru ? "Одежда" : "Clothes"
            onPointerClickEvent: scope.find([["Cap", 0.62], ["Jacket", 1], ["Jeans", 0.35], ["Boots", 1]])
        }
        HarnessButton {
            objectName: "harness.gear"
            text: scope.ru ? "Вещи" : "Gear"
            onPointerClickEvent: scope.find([["Sunglasses", 1], ["Bag", 1], ["Umbrella", 1], ["Heater", 1], ["Pillow", 1]])
        }
        HarnessButton { objectName: "harness.food"; text: scope.ru ? "Еда" : "Food"; onPointerClickEvent: scope.find([["Apple", 1], ["Bottle", 14]]) }
        HarnessButton { objectName: "harness.phone"; text: "☎"; onPointerClickEvent: scope.find([["DidAdorirL1", 1]]) }
        HarnessButton { objectName: "harness.gadget"; text: "Σ"; onPointerClickEvent: scope.find([["Calcozyator", 1]]) }
        HarnessButton { objectName: "harness.wear"; text: "+8 h"; onPointerClickEvent: scope.AddTime(480) }
        HarnessButton { objectName: "harness.language"; text: scope.ru ? "EN" : "RU"
            onPointerClickEvent: ScenarioTools.SelectLanguage(scope.ru ? "en" : "ru") }
    }

    PhoneScreen { id: phone; anchors.fill: parent; characterComment: hud.characterComment }
    BagScreen {
        id: bag
        anchors.fill: parent
        uiPlayer: hud.uiPlayer
        characterComment: hud.characterComment
        phone: phone.machine
        weatherSystem: null
        renameTrigger: null
    }
}
