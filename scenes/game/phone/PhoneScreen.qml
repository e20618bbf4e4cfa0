import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// The phone: the body of the model in hand, its screen with the battery, the pages of its apps and the
// dark glass while it is off, and a back key below it. The game scene puts `machine` in its start list;
// using a phone item opens it.
Item {
    id: screen
    // Opened from the bag, whose panel raises the attribute bars above the panels: the phone in hand
    // covers them rather than sitting under them.
    z: 1
    // The speech bubble of the character, for what the phone's notices may say aloud.
    required property UICharacterComment characterComment
    readonly property alias machine: machine
    // Each model's screen within its body, in the body's 240 × 480 units.
    readonly property var screens: [[50, 90, 140, 150], [40, 56, 160, 250], [32, 24, 176, 432]]
    readonly property int model: Math.max(0, Math.min(2, machine.level))
    readonly property var glass: screens[model]
    // The first model's screen is a green liquid crystal; the later ones light up white.
    readonly property color glassColor: model === 0 ? "#C4DE98" : "#EEF6F9"

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "phone.scrim" }
        Item {
            id: body
            readonly property real unit: height / 480
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 20
            height: Math.min(parent.height - 100, (parent.width - 40) * 2)
            width: height / 2
            Icon {
                anchors.fill: parent
                kind: "phone"
                name: "frame" + (screen.model + 1)
            }
            Item {
                id: glassArea
                x: screen.glass[0] * body.unit
                y: screen.glass[1] * body.unit
                width: screen.glass[2] * body.unit
                height: screen.glass[3] * body.unit
                clip: true
                Rectangle { anchors.fill: parent; color: screen.glassColor }
                Item {
                    id: interfaceGroup
                    anchors.fill: parent
                    StatusBar {
                        id: status
                        width: parent.width
                        title: ({ 3: "Phone/contactsTitle", 4: "Phone/callingTitle", 5: "Phone/bankTitle",
                                  6: "Phone/weatherTitle" })[machine.state] || ""
                    }
                    Item {
                        id: pages
                        anchors.top: status.bottom
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        LoadingPage { id: loading; anchors.fill: parent; visible: false }
                        MenuPage { id: menu; anchors.fill: parent; visible: false; machine: machine }
                        EmptyPage { id: contacts; anchors.fill: parent; visible: false; title: "Phone/contactsTitle"; text: "Phone/noContacts"; icon: "Phone" }
                        EmptyPage { id: calling; anchors.fill: parent; visible: false; title: "Phone/callingTitle"; text: "Phone/noChats"; icon: "Chat" }
                        BankPage { id: bank; anchors.fill: parent; visible: false; machine: machine }
                        WeatherPage { id: weather; anchors.fill: parent; visible: false }
                    }
                }
                Rectangle {
                    id: overlay
                    objectName: "phone.off"
                    anchors.fill: parent
                    color: "#1E1D24"
                    Rectangle {
                        x: parent.width * 0.15
                        y: parent.height * 0.1
                        width: parent.width * 0.25
                        height: parent.height * 0.6
                        rotation: 20
                        color: Qt.rgba(1, 1, 1, 0.05)
                    }
                }
            }
        }
        PhoneKey {
            objectName: "phone.back"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: body.bottom
            anchors.topMargin: 10
            onPointerClickEvent: machine.OnBackPressed()
        }
    }

    DidAdorirLevelConfig { id: model1; version: "1.0.3"; loadDelay: 0.45; buttons: ["Phone", "GopBank"] }
    DidAdorirLevelConfig { id: model2; version: "2.1"; loadDelay: 0.3; buttons: ["Phone", "GopBank", "Weather"] }
    DidAdorirLevelConfig { id: model3; version: "3.0 Pro"; loadDelay: 0.12; buttons: ["Phone", "Chat", "GopBank", "Weather"] }
    SoundPlayer { id: turnOn; sound: AudioLibraryKeys.DidadorirTurnOn }
    ShowMessageTrigger { id: message; characterComment: screen.characterComment }
    PanelMotion { id: motion; panel: sheet; card: body; blocker: scrim }
    DidAdorirMachine {
        id: machine
        objectName: "phone"
        panelAnimator: motion.animator
        levelConfigs: [model1, model2, model3]
        panels: ({ "LOADING_SCREEN": loading, "MAIN_MENU": menu, "CONTACTS": contacts, "CALLING": calling,
                   "GOP_BANK": bank, "WEATHER": weather })
        menuButtons: menu.buttons
        uiWeathers: weather.tiles
        overlay: overlay
        screenGroup: interfaceGroup
        tmpDidAdorirVersion: loading.versionLabel
        tmpGopMoney: bank.balanceLabel
        tmpBattery: status.percentLabel
        batteryFill: status.gauge
        loadingLine: loading.drawer
        loadingArraySO: [Theme.blue, Theme.fillGood]
        messageTrigger: message
        moneyInput: bank.amountField
        didAdorirUncharged: "Phone/uncharged"
        currency: "UI/currency"
        moneyEnterError: "Phone/moneyEnterError"
        operationSuccessful: "Phone/operationSuccessful"
        noMoney: "Phone/noMoney"
        turnOnSound: turnOn
    }
}
