import QtQuick

// A colour laid round the edges of the screen, clear in the middle; with `fill` it covers all of it.
Rectangle {
    id: vignette
    property bool fill: false
    anchors.fill: parent
    gradient: vignette.fill ? null : edges
    Gradient {
        id: edges
        GradientStop { position: 0.0; color: vignette.color }
        GradientStop { position: 0.22; color: Qt.rgba(vignette.color.r, vignette.color.g, vignette.color.b, 0) }
        GradientStop { position: 0.78; color: Qt.rgba(vignette.color.r, vignette.color.g, vignette.color.b, 0) }
        GradientStop { position: 1.0; color: vignette.color }
    }
}
