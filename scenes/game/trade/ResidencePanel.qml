import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// The panel of the home or hotel where the character stands: a shower, a rest, the room to rent or buy,
// sleep and mending clothes. The game scene puts `residence` in its start list and opens it with
// `residence.Open()` when the character arrives; `sleepRequested` goes to the game's sleep.
Item {
    id: screen
    required property SkillCheck skillCheck
    required property CharacterInventory inventory
    required property ItemResult itemResult
    required property UICharacterComment characterComment
    // Whether the scene has the sleep that `sleepRequested` asks for; without it the button stays hidden.
    property bool sleepOffered: false
    readonly property alias residence: residence
    signal sleepRequested()

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "home.scrim"; onPointerClickEvent: residence.Close() }
        Panel {
            id: panel
            objectName: "home"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.width - 24, 384)
            color: Theme.blue
            onCloseRequested: residence.Close()
            Column {
                width: parent.width
                spacing: Theme.gap
                ActionButton {
                    id: shower
                    objectName: "home.shower"
                    icon: "shower"
                    color: Theme.blue
                    subtitle: "Places/showerHint"
                    onPointerClickEvent: residence.OnTakeShowerClicked()
                }
                ActionButton {
                    id: rest
                    objectName: "home.rest"
                    caption: "Places/rest"
                    icon: "rest"
                    color: Theme.rust
                    subtitle: "Places/restHint"
                    onPointerClickEvent: residence.OnRestClicked()
                }
                ActionButton {
                    id: sleep
                    objectName: "home.sleep"
                    visible: false
                    caption: "Places/sleep"
                    icon: "sleep"
                    color: Theme.violet
                    subtitle: "Places/sleepHint"
                    onPointerClickEvent: { residence.Close(); screen.sleepRequested() }
                }
                ActionButton {
                    id: rent
                    objectName: "home.rent"
                    caption: "Places/rent"
                    icon: "rent"
                    color: Theme.green
                    // Rented, its caption says the days paid for, and the offer is not repeated under it.
                    subtitleText: interactable ? residence.rentDaysStr : ""
                    cost: interactable ? residence.rentPriceStr : ""
                    onPointerClickEvent: residence.OnRentPaymentClicked()
                }
                ActionButton {
                    id: buyForever
                    objectName: "home.buy"
                    caption: "Places/buyForever"
                    icon: "buy"
                    color: Theme.red
                    subtitle: "Places/buyForeverHint"
                    cost: residence.buyForeverPriceStr
                    onPointerClickEvent: residence.OnBuyForeverClicked()
                }
                ActionButton {
                    id: repair
                    objectName: "home.repair"
                    caption: "Places/repair"
                    icon: "repair"
                    color: Theme.violet
                    subtitle: "Places/repairHint"
                    // Mending picks its things in the bag.
                    visible: screen.inventory !== null
                    onPointerClickEvent: residence.OnRepairClicked()
                }
            }
        }
    }

    PanelMotion { id: motion; panel: sheet; card: panel; blocker: scrim }
    ShowMessageTrigger { id: messages; characterComment: screen.characterComment }
    OpenConfirmActionTrigger {
        id: rentConfirm
        localizedStringCode: "Places/rentConfirm"
        color: Theme.green
        onAnswerYesEvent: residence.OnRentConfirm()
    }
    OpenConfirmActionTrigger {
        id: buyConfirm
        localizedStringCode: "Places/buyForeverConfirm"
        color: Theme.red
        onAnswerYesEvent: residence.OnBuyForeverConfirm()
    }
    GameTriggersConstructor {
        id: noMoney
        ShowMessageConstructable { showMessageTrigger: messages; messageString: "Places/noMoneyRoom"; stringSplit: true }
    }
    ResidencePlace {
        id: residence
        objectName: "home.panel"
        itemResult: screen.itemResult
        skillCheck: screen.skillCheck
        inventory: screen.inventory
        panelAnimator: motion.animator
        messageTrigger: messages
        noMoneyTrigger: noMoney
        // A stairwell gives a corner to sleep and rest in; the shelter, the house and the hotel are rooms
        // to rent, each with a shower. Nothing keeps things at home yet, so no place offers the storage.
        destinationActions: ({
            "Entrance": [ResidencePlace.Sleep, ResidencePlace.Rest],
            "Shelter": [ResidencePlace.Shower, ResidencePlace.Sleep, ResidencePlace.Rent,
                        ResidencePlace.BuyForever, ResidencePlace.Rest],
            "KonHouse": [ResidencePlace.Shower, ResidencePlace.Sleep, ResidencePlace.Rent,
                         ResidencePlace.BuyForever, ResidencePlace.Rest],
            "Hotel": [ResidencePlace.Shower, ResidencePlace.Sleep, ResidencePlace.Rent,
                      ResidencePlace.BuyForever, ResidencePlace.Rest]
        })
        actionButtons: screen.sleepOffered
            ? { "Shower": shower.uiButton, "Sleep": sleep.uiButton, "Rent": rent.uiButton,
                "BuyForever": buyForever.uiButton, "Rest": rest.uiButton }
            : { "Shower": shower.uiButton, "Rent": rent.uiButton, "BuyForever": buyForever.uiButton,
                "Rest": rest.uiButton }
        payRentConfirm: rentConfirm
        buyForeverConfirm: buyConfirm
        chooseSewingKit: "Places/chooseSewingKit"
        chooseThreads: "Places/chooseThreads"
        chooseCloth: "Places/chooseCloth"
        buySewingKit: "Places/buySewingKit"
        buyThreads: "Places/buyThreads"
        noClothsToRepair: "Places/noClothsToRepair"
        takeShower: "Places/takeShower"
        reload: "Places/reload"
        rent: "Places/rent"
        payed: "Places/payed"
        showerTaken: "Places/showerTaken"
        rested: "Places/rested"
        currency: "UI/currency"
        days: "Places/days"
        homeTmp: panel.titleLabel
        restRange: Qt.point(60, 121)
        rentDays: 7
        rentPrice: 2500
        buyForeverPrice: 60000
        bathReloadDays: 1
    }
}
