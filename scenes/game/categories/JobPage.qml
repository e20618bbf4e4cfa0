import QtQuick
import Doorstep
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// Work: shifts, contracts and the job search.
CategoryPage {
    id: page
    title: "Main/jobTitle"
    subtitle: "Map/youAreAt"
    subtitleArguments: ({ place: page.game.place.destinationText })
}
