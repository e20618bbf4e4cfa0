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

    TextButton {
        objectName: "job.centre"
        width: parent.width
        caption: "Main/jobCentre"
        subtitle: "Main/jobCentreHint"
        icon: "Job"
        iconKind: "categories"
        color: Theme.blue
        onPointerClickEvent: page.game.jobs.open()
    }
}
