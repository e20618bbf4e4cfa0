import QtQuick
import Doorstep
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// Reputation: the city's people and what they ask.
CategoryPage {
    id: page
    title: "Main/reputationTitle"
    subtitle: "Map/youAreAt"
    subtitleArguments: ({ place: page.game.place.destinationText })
}
