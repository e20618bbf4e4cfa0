import QtQuick
import Doorstep
import Doorstep.Engine

// A skill's card, over the skills panel: its points toward the top, what each point does and the
// final ability it unlocks at 10.
Item {
    id: card
    readonly property alias sheet: sheet
    readonly property alias card: face
    readonly property alias blur: blur
    readonly property alias fill: fill
    readonly property alias header: header
    readonly property alias badge: badge
    readonly property alias nameLabel: name
    readonly property alias progressLabel: progress
    readonly property alias descriptionLabel: description
    readonly property alias ultNameLabel: ultName
    readonly property alias ultDescriptionLabel: ultDescription
    signal closeRequested()

    Rectangle { id: blur; anchors.fill: parent; color: Theme.scrim; visible: false }
    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        TapHandler { onTapped: card.closeRequested() }
        Rectangle {
            id: face
            objectName: "skills.card"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 340)
            height: body.implicitHeight + 40
            radius: Theme.radiusLarge
            color: Theme.paper
            TapHandler { }
            Rectangle {
                id: header
                width: parent.width
                height: 8
                radius: 4
                color: Theme.violet
            }
            Column {
                id: body
                x: 20
                y: 24
                width: parent.width - 40
                spacing: 10
                Row {
                    spacing: 12
                    Rectangle {
                        id: badge
                        width: 8
                        height: name.height
                        radius: 4
                        color: Theme.violet
                    }
                    Label { id: name; objectName: "skills.card.name"; width: body.width - 20; font: Theme.titleFont; color: Theme.ink }
                }
                ProgressBar { id: fill; width: parent.width; height: 14 }
                Label { id: progress; objectName: "skills.card.progress"; font: Theme.smallFont; color: Theme.muted; wrap: false }
                Label { id: description; width: parent.width; font: Theme.bodyFont; color: Theme.ink }
                Rectangle {
                    width: parent.width
                    height: ult.implicitHeight + 24
                    radius: Theme.radius
                    color: Theme.well
                    Column {
                        id: ult
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 4
                        Label { caption: "Skills/ultimate"; font: Theme.captionFont; color: Theme.muted; wrap: false }
                        Label { id: ultName; objectName: "skills.card.ult"; width: parent.width; font: Theme.headingFont; color: Theme.ink }
                        Label { id: ultDescription; width: parent.width; font: Theme.smallFont; color: Theme.ink }
                    }
                }
            }
        }
    }
}
