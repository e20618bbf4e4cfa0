import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// The business rows of the business page: the way to the business centre, what the businesses brought
// this morning, and the businesses of the street and of the Ring Road under their headings. The page
// runs `centreWalk`; the game scene puts `business` in its start list.
Column {
    id: list
    required property UIPlayer uiPlayer
    required property Movement movement
    required property OpenBusiness openBusiness
    required property BuisnessCenter centre
    readonly property alias business: business
    readonly property alias centreWalk: centreWalk
    spacing: 10

    Rectangle {
        id: profit
        objectName: "businesses.profit"
        width: parent.width
        height: 44
        radius: Theme.radiusSmall
        color: Theme.well
        visible: false
        Rectangle {
            id: profitMark
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: 12
            color: Theme.fillGood
            Icon { anchors.centerIn: parent; width: 16; height: 16; name: "coin" }
        }
        Label {
            id: profitLabel
            objectName: "businesses.profit.text"
            anchors.left: profitMark.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            font: Theme.buttonFont
            color: Theme.ink
            wrap: false
            fit: true
        }
    }
    TextButton {
        objectName: "businesses.centre"
        width: parent.width
        color: Theme.violet
        icon: "BuisnessCenter"
        iconKind: "destinations"
        caption: "Businesses/toCentre"
        subtitle: "Businesses/toCentreNote"
        onPointerClickEvent: centreWalk.Trigger()
    }
    Rectangle {
        id: locked
        objectName: "businesses.locked"
        width: parent.width
        height: lockedText.implicitHeight + 2 * Theme.padding
        radius: Theme.radius
        color: Theme.well
        Icon { id: lockIcon; x: Theme.padding; y: Theme.padding; width: 28; height: 28; name: "lock" }
        Label {
            id: lockedText
            anchors.left: lockIcon.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: Theme.padding
            y: Theme.padding
            caption: "Businesses/notUnlocked"
            font: Theme.bodyFont
            color: Theme.ink
        }
    }
    FractionHeading { id: homelessHeading; width: parent.width; fraction: "Homeless"; caption: "Businesses/HomelessHeading" }
    Requirement { id: homelessRequirement; objectName: "businesses.Homeless.requirement"; width: parent.width }
    FractionHeading { id: gopniksHeading; width: parent.width; fraction: "Gopniks"; caption: "Businesses/GopniksHeading" }
    Requirement { id: gopniksRequirement; objectName: "businesses.Gopniks.requirement"; width: parent.width }

    Item { id: parking; visible: false; width: 0; height: 0 }
    ObjectPool {
        id: pool
        parking: parking
        prefab: Component { BusinessButton {} }
    }
    OpenConfirmActionTrigger { id: debtNotice; localizedStringCode: "Businesses/debtNotice"; type: ConfirmAction.Ok; color: Theme.red }
    GameTriggersConstructor {
        id: centreWalk
        GoToDestinationConstructable { destination: "BuisnessCenter"; movement: list.movement }
        onCompleteEvent: list.centre.Open()
    }
    ReputationInfo { id: homelessInfo; miniCategory: homelessHeading; requirement: homelessRequirement; requirementString: "Businesses/HomelessRequirement"; requirementEvent: homelessRequirement.label }
    ReputationInfo { id: gopniksInfo; miniCategory: gopniksHeading; requirement: gopniksRequirement; requirementString: "Businesses/GopniksRequirement"; requirementEvent: gopniksRequirement.label }
    Business {
        id: business
        objectName: "businesses"
        openBusiness: list.openBusiness
        reputationsInfo: ({ "Homeless": homelessInfo, "Gopniks": gopniksInfo })
        positiveNegativeColors: [Theme.fillGood, Theme.fillBad]
        buttonPrefab: pool
        content: list
        buisnessNotUnlockedYet: locked
        reputation: "Businesses/reputation"
        currency: "UI/currency"
        revenueFromBusinesses: "Businesses/revenueFromBusinesses"
        buisnessClosed: debtNotice
        newDayProfit: profit
        profitEffect: profitMark
        newDayProfitTmp: profitLabel
        uiPlayer: list.uiPlayer
        movement: list.movement
        statusStrings: ["Businesses/rowFree", "Businesses/rowOwned", "Businesses/rowDebt"]
    }
}
