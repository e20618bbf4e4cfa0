pragma Singleton
import QtQuick

// Colours, type, sizes and durations of the whole game. Screens use these and the parts built on them,
// never raw values.
QtObject {
    // Colour
    readonly property color ink: "#2B2A33"
    readonly property color paper: "#FBF3E4"
    readonly property color well: "#EADFC8"
    readonly property color wellEdge: "#D6C8AB"
    readonly property color muted: "#635F6E"
    readonly property color white: "#FFFFFF"
    readonly property color field: "#FFFCF6"
    readonly property color green: "#3F7D55"
    readonly property color blue: "#3A6795"
    readonly property color rust: "#A85A24"
    readonly property color violet: "#735699"
    readonly property color red: "#C2453A"
    readonly property color fillGood: "#8FC16B"
    readonly property color fillWarn: "#F2B84B"
    readonly property color fillBad: "#E5645A"
    readonly property color disabled: "#E6E0D4"
    readonly property color scrim: Qt.rgba(0.10, 0.09, 0.13, 0.55)
    readonly property color shadow: Qt.rgba(0.10, 0.09, 0.13, 0.28)
    // What a button's lower edge and pressed face are made of.
    function edgeOf(fill) { return Qt.darker(fill, 1.45) }
    function pressedOf(fill) { return Qt.darker(fill, 1.12) }
    // The text colour that reads on a fill: ink on a pale one, white on the rest.
    function textOn(fill) {
        const lin = c => c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
        const luminance = 0.2126 * lin(fill.r) + 0.7152 * lin(fill.g) + 0.0722 * lin(fill.b)
        return luminance > 0.4 ? ink : white
    }

    // Type: Manrope throughout; nothing under 12.
    readonly property string fontFamily: "Manrope"
    readonly property int titleSize: 22
    readonly property int buttonSize: 16
    readonly property int bodySize: 14
    readonly property int smallSize: 13
    readonly property int minimumSize: 12
    readonly property font titleFont: Qt.font({ family: fontFamily, pixelSize: titleSize, weight: Font.ExtraBold })
    readonly property font buttonFont: Qt.font({ family: fontFamily, pixelSize: buttonSize, weight: Font.Bold })
    readonly property font headingFont: Qt.font({ family: fontFamily, pixelSize: 17, weight: Font.Bold })
    readonly property font bodyFont: Qt.font({ family: fontFamily, pixelSize: bodySize, weight: Font.Medium })
    readonly property font smallFont: Qt.font({ family: fontFamily, pixelSize: smallSize, weight: Font.Medium })
    readonly property font captionFont: Qt.font({ family: fontFamily, pixelSize: minimumSize, weight: Font.DemiBold })
    readonly property font inputFont: Qt.font({ family: fontFamily, pixelSize: 16, weight: Font.DemiBold })

    // Shape and room
    readonly property int radius: 14
    readonly property int radiusSmall: 10
    readonly property int radiusLarge: 20
    readonly property int edge: 3
    readonly property int gap: 8
    readonly property int padding: 16
    readonly property int target: 48
    readonly property int targetMinimum: 44
    readonly property int iconTile: 36

    // Time, in seconds for the frame loop's animations and milliseconds for Qt Quick's own.
    readonly property real panelSeconds: 0.2
    readonly property int panelDuration: 200
    readonly property int pressDuration: 80

    // The canvas, in dp, and how many device pixels one dp takes now (set by the window).
    readonly property real canvasWidth: 400
    readonly property real canvasHeight: 800
    property real pixelScale: 1
}
