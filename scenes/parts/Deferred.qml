import QtQuick

// What a hidden part of a scene holds, made the first time it shows and kept from then on: a panel
// that the player does not open costs nothing when the scene starts. The content is `sourceComponent`;
// it may use the ids of the file around it, and nothing outside may use the ids inside it.
Loader {
    active: false
    onVisibleChanged: if (visible) active = true
    Component.onCompleted: if (visible) active = true
}
