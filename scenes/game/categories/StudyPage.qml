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

    TextButton {
        objectName: "study.open"
        width: parent.width
        caption: "Main/studyRow"
        subtitle: "Main/studyRowHint"
        icon: "Study"
        iconKind: "categories"
        color: Theme.violet
        onPointerClickEvent: page.game.study.open()
    }
}
