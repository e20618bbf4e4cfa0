import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.Framework

// An advert of one of the city's own shops, shown for a few seconds over everything while the game's
// clocks stand still. It can be closed early; a rewarded one then brings nothing.
Item {
    id: root
    visible: card.showing

    HouseAdCard { id: card }
    LocalizedString { id: words; reference: card.caption }

    // Made the first time an advert shows.
    Deferred {
        anchors.fill: parent
        sourceComponent: Item {
            Scrim { pressSound: "" }
            Rectangle {
                objectName: "advert.card"
                anchors.centerIn: parent
                width: Math.min(parent.width - 40, 360)
                height: column.implicitHeight + 40
                radius: Theme.radiusLarge
                color: Theme.paper
                border.color: Theme.wellEdge
                border.width: 2

                ColumnLayout {
                    id: column
                    anchors.fill: parent
                    anchors.margins: 20
                    spacing: 12
                    Label {
                        Layout.fillWidth: true
                        caption: "Menu/advertLabel"
                        font: Theme.captionFont
                        color: Theme.muted
                    }
                    Label {
                        objectName: "advert.shop"
                        Layout.fillWidth: true
                        text: words.parts.length > 0 ? words.parts[0] : ""
                        font: Theme.titleFont
                        color: Theme.ink
                    }
                    Label {
                        Layout.fillWidth: true
                        text: words.parts.length > 1 ? words.parts[1] : ""
                        font: Theme.bodyFont
                        color: Theme.ink
                    }
                    ProgressBar {
                        Layout.fillWidth: true
                        fillAmount: card.duration > 0 ? 1 - card.secondsLeft / card.duration : 0
                        color: Theme.rust
                    }
                    TextButton {
                        objectName: "advert.close"
                        Layout.fillWidth: true
                        color: card.rewarded ? Theme.red : Theme.blue
                        caption: card.rewarded ? "Menu/advertSkip" : "Menu/advertClose"
                        onPointerClickEvent: card.Close()
                    }
                }
            }
        }
    }
}
