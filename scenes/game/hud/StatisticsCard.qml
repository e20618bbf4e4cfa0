import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI

// Who the character is and where they stand: portrait, name and story, the day, the season with today's
// weather, and the three reputations. Shown over the city; a tap anywhere closes it.
Item {
    id: card
    readonly property alias statistics: uiStatistics
    visible: false
    function open() { card.visible = true }

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    TapHandler { onTapped: card.visible = false }
    Panel {
        id: panel
        objectName: "hud.statistics"
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 380)
        caption: "HUD/statisticsTitle"
        color: Theme.violet
        onCloseRequested: card.visible = false
        Column {
            width: parent.width
            spacing: Theme.gap
            Row {
                width: parent.width
                spacing: 12
                Image {
                    id: portrait
                    width: 72
                    height: 72
                    sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale))
                }
                Label { id: name; objectName: "hud.statistics.name"; width: parent.width - 84; font: Theme.headingFont; color: Theme.ink }
            }
            Label { id: destiny; objectName: "hud.statistics.destiny"; width: parent.width; font: Theme.smallFont; color: Theme.muted; plain: true }
            Row {
                spacing: 10
                Label { id: day; objectName: "hud.statistics.day"; font: Theme.bodyFont; color: Theme.ink; wrap: false }
                Label { id: season; objectName: "hud.statistics.season"; font: Theme.bodyFont; wrap: false }
                Item {
                    id: weather
                    property alias source: weatherIcon.source
                    property color color: "white"
                    width: 22
                    height: 22
                    Image { id: weatherIcon; anchors.fill: parent; sourceSize: Qt.size(44, 44) }
                }
            }
            Label { id: general; objectName: "hud.statistics.General"; width: parent.width; font: Theme.bodyFont }
            Label { id: homeless; objectName: "hud.statistics.Homeless"; width: parent.width; font: Theme.bodyFont }
            Label { id: gopniks; objectName: "hud.statistics.Gopniks"; width: parent.width; font: Theme.bodyFont }
        }
    }
    UIStatistics {
        id: uiStatistics
        uiReputations: ({ "General": general, "Homeless": homeless, "Gopniks": gopniks })
        characterPicture: portrait
        nameTmp: name
        dayNumberTmp: day
        dayString: "HUD/day"
        characterPhotos: [ContentFiles.Art("portraits", "portrait0"), ContentFiles.Art("portraits", "portrait1"),
                          ContentFiles.Art("portraits", "portrait2"), ContentFiles.Art("portraits", "portrait3")]
        weatherImage: weather
        seasonTmp: season
        destinyTmp: destiny
        grayColor: Theme.muted
    }
}
