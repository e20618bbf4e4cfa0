import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI

// One day of the phone's forecast: the day, the weather's picture and its name on its colour.
Rectangle {
    id: tile
    property string day
    property color startColor: Theme.well
    property color endColor: Theme.wellEdge
    readonly property alias weather: uiWeather
    radius: Theme.radiusSmall
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: tile.startColor }
        GradientStop { position: 1; color: tile.endColor }
    }

    Image {
        id: picture
        anchors.left: parent.left
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(40, tile.height - 8)
        height: width
        sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale))
    }
    Column {
        anchors.left: picture.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        Label { width: parent.width; caption: tile.day; font: Theme.captionFont; color: Theme.ink; wrap: false; fit: true }
        Label { id: name; width: parent.width; font: Theme.smallFont; color: Theme.ink; fit: true }
    }
    UIWeather { id: uiWeather; imgWeather: picture; tmpWeatherName: name; weatherGradient: tile }
}
