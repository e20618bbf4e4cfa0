import QtQuick
import Doorstep
import Doorstep.Engine

// The forecast: today, tomorrow and the day after.
Item {
    id: page
    readonly property var tiles: [today.weather, tomorrow.weather, later.weather]

    Column {
        x: 6
        y: 6
        width: parent.width - 12
        spacing: 4
        WeatherTile { id: today; width: parent.width; day: "Phone/today"; height: Math.min(64, (page.height - 20) / 3) }
        WeatherTile { id: tomorrow; width: parent.width; day: "Phone/tomorrow"; height: Math.min(64, (page.height - 20) / 3) }
        WeatherTile { id: later; width: parent.width; day: "Phone/later"; height: Math.min(64, (page.height - 20) / 3) }
    }
}
