import QtQuick
import Doorstep
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// Business: the business centre and what the character owns.
CategoryPage {
    id: page
    title: "Main/businessTitle"
    subtitle: "Map/youAreAt"
    subtitleArguments: ({ place: page.game.place.destinationText })
    sequences: [list.centreWalk]
    starters: [list.business]

    BusinessList {
        id: list
        width: parent.width
        uiPlayer: page.game.hud.uiPlayer
        movement: page.game.travel.movement
        openBusiness: page.game.businessPanel.openBusiness
        centre: page.game.businessCentre.centre
    }
}
