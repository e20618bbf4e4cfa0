import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI

// The skyline behind the main screen: night, morning or day, cross-fading as the clock moves on.
Item {
    id: city
    readonly property alias background: uiBackground
    clip: true

    Image {
        id: front
        objectName: "hud.city"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: Math.max(parent.width, parent.height * 430 / 360)
        height: width * 360 / 430
        sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale))
        source: ContentFiles.Art("city", "morning")
    }
    Image {
        id: back
        anchors.fill: front
        sourceSize: front.sourceSize
        opacity: 0
    }
    UIBackground {
        id: uiBackground
        backgrounds: [front, back]
        backgroundSprites: ({ "Night": ContentFiles.Art("city", "night"), "Morning": ContentFiles.Art("city", "morning"),
                              "Day": ContentFiles.Art("city", "day") })
        timeBackgrounds: [
            { "from": 0, "to": 359, "background": UIBackground.Night },
            { "from": 360, "to": 599, "background": UIBackground.Morning },
            { "from": 600, "to": 1169, "background": UIBackground.Day },
            { "from": 1170, "to": 1439, "background": UIBackground.Night }
        ]
    }
}
