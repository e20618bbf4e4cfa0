import QtQuick
import Doorstep
import Doorstep.Engine

// The button that opens a side of town's next quest: its quest giver, its name and how far it has come.
TextButton {
    id: take
    property int fraction
    // The line under the name, filled with "Progress" and "Max" by the quests' rules.
    property string progressCaption: "Quests/take"
    caption: fraction === 1 ? "Reputations/Homeless" : fraction === 2 ? "Reputations/Gopniks" : "Reputations/General"
    icon: fraction === 1 ? "Homeless" : fraction === 2 ? "Gopniks" : "General"
    iconKind: "questgivers"
}
