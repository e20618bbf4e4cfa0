import QtQuick
import Doorstep
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// Study: school, college and university.
CategoryPage {
    id: page
    title: "Main/studyTitle"
    subtitle: "Map/youAreAt"
    subtitleArguments: ({ place: page.game.place.destinationText })
}
