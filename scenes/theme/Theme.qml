pragma Singleton
import QtQuick

// Colours, type, radii and durations of the whole game. Screens use these parts, never raw values.
QtObject {
    readonly property color ink: "#2B2A33"
    readonly property color paper: "#FBF3E4"
    readonly property color well: "#EADFC8"
    readonly property color muted: "#635F6E"
    readonly property color green: "#3F7D55"
    readonly property color blue: "#3A6795"
    readonly property color rust: "#A85A24"
    readonly property color violet: "#735699"
    readonly property color red: "#C2453A"
    readonly property color fillGood: "#8FC16B"
    readonly property color fillWarn: "#F2B84B"
    readonly property color fillBad: "#E5645A"

    readonly property string fontFamily: "Manrope"
    readonly property int titleSize: 22
    readonly property int buttonSize: 16
    readonly property int bodySize: 14
    readonly property int smallSize: 13
    readonly property int minimumSize: 12

    readonly property int radius: 14
    readonly property int radiusSmall: 10
    readonly property int target: 48
    readonly property int targetMinimum: 44

    readonly property int panelDuration: 200
    readonly property int pressDuration: 80

    readonly property real canvasWidth: 400
    readonly property real canvasHeight: 800
}
