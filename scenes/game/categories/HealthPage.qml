import QtQuick
import Doorstep
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// Health: what mends the body.
CategoryPage {
    id: page
    title: "Main/healthTitle"
    subtitle: "Map/youAreAt"
    subtitleArguments: ({ place: page.game.place.destinationText })
}
