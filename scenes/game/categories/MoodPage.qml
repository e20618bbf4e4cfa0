import QtQuick
import Doorstep
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// Mood: where the character unwinds, each a walk away.
CategoryPage {
    id: page
    title: "Main/moodTitle"
    subtitle: "Map/youAreAt"
    subtitleArguments: ({ place: page.game.place.destinationText })
    sequences: [toPark, toClub]
    readonly property alias park: park
    readonly property alias club: club

    GameTriggersConstructor { id: toPark; sequence: [GoToDestinationConstructable { destination: "Park"; movement: page.game.travel.movement }] }
    GameTriggersConstructor { id: toClub; sequence: [GoToDestinationConstructable { destination: "ClubMagicCity"; movement: page.game.travel.movement }] }
    TextButton {
        id: park
        objectName: "mood.park"
        width: parent.width
        caption: "Places/Park"
        subtitle: "Map/walkTime"
        icon: "WalkWithFriends"
        iconKind: "minicategories"
        color: Theme.green
        onPointerClickEvent: toPark.Trigger()
    }
    TextButton {
        id: club
        objectName: "mood.club"
        width: parent.width
        caption: "Places/ClubMagicCity"
        subtitle: "Map/walkTime"
        icon: "ClubMagicCity"
        iconKind: "minicategories"
        color: Theme.violet
        onPointerClickEvent: toClub.Trigger()
    }
}
