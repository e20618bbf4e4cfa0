import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// The district's map: its picture with a pin on every place, a mark where the character stands, a card
// over the chosen pin that starts the walk, and the taxi to the other district below. The game scene
// puts `map` in its start list; the map button calls `map.Open(0)`.
Item {
    id: screen
    anchors.fill: parent
    // The travel card that plays the walk.
    required property Movement movement
    // The cab that drives across the screen while the district changes.
    required property UITaxiEffect taxiEffect
    // The speech bubble, for what the character says about the fare.
    required property UICharacterComment characterComment
    property int taxiPrice: 150
    readonly property alias map: map

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "map.scrim" }
        // Inside the sheet: its pins are made when the sheet first shows.
        Map {
            id: map
            objectName: "mapPanel"
            taxiEffect: screen.taxiEffect
            panelAnimator: motion.animator
            movement: screen.movement
            destinationsPool: sheetOfMap.pins
            changeDistrictButton: taxiButton
            districtEvent: panel.titleLabel
            currency: "UI/currency"
            map: sheetOfMap.picture
            destinationsZone: sheetOfMap.zone
            mark: sheetOfMap.mark
            confirm: sheetOfMap.confirm
            noMoneyTrigger: noMoney
            taxiPrice: screen.taxiPrice
        }
        Panel {
            id: panel
            objectName: "map"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 12
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            width: Math.min(parent.width - 16, 420)
            color: Theme.blue
            onCloseRequested: map.Close()

            // The body's own height: what it holds fills it rather than sizing it.
            Item {
                width: parent.width
                height: panel.height - panel.headerHeight - 2 * Theme.padding
                Label {
                    id: here
                    objectName: "map.here"
                    anchors.top: parent.top
                    anchors.topMargin: -4
                    width: parent.width
                    caption: "Map/youAreAt"
                    arguments: ({ place: map.hereName })
                    font: Theme.smallFont
                    color: Theme.muted
                    wrap: false
                    fit: true
                }
                Rectangle {
                    id: area
                    anchors.top: here.bottom
                    anchors.topMargin: 6
                    anchors.bottom: taxi.top
                    anchors.bottomMargin: 10
                    anchors.left: parent.left
                    anchors.right: parent.right
                    radius: Theme.radius
                    color: "#F3E9D2"
                    clip: true

                    MapSheet {
                        id: sheetOfMap
                        anchors.centerIn: parent
                        scale: Math.min(area.width / width, area.height / height)
                        chosen: map.chosenDestination
                        onWalkRequested: map.ConfirmToGoClicked()
                        pinPrefab: Component { MapPin { chosen: map.chosenDestination; unscale: 1 / sheetOfMap.scale } }
                    }
                }
                TextButton {
                    id: taxi
                    objectName: "map.taxi"
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    caption: "Map/taxi"
                    subtitleText: map.moveToDistrictPriceStr
                    icon: "Taxi"
                    iconKind: "destinations"
                    color: Theme.rust
                    onPointerClickEvent: map.MoveToOtherDistrict()
                    Binding { target: taxi.label; property: "arguments"; value: ({ district: map.otherDistrictStr }) }
                }
            }
        }
    }

    PanelMotion { id: motion; panel: sheet; card: panel; blocker: scrim }
    ShowMessageTrigger { id: message; characterComment: screen.characterComment }
    GameTriggersConstructor {
        id: noMoney
        objectName: "map.noMoney"
        ShowMessageConstructable { showMessageTrigger: message; messageString: "Map/taxiNoMoney"; stringSplit: true }
    }
    UITextButton {
        id: taxiButton
        eventTrigger: taxi
        image: taxi
        textTmp: taxi.label
        interactableColors: [Theme.rust, Theme.rust]
        interactableTextColors: [Theme.white, Theme.muted]
    }
}
