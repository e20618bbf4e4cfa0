import QtQuick

// What a hidden part of a scene holds, made the first time it shows and kept from then on: a panel
// that the player does not open costs nothing when the scene starts. The content is `sourceComponent`;
// it may use the ids of the file around it, and nothing outside may use the ids inside it. What the
// outside needs of it is read from `item` (null until it is made), or from `make()`, which makes the
// content at once when it is not made yet and answers its root.
Loader {
    active: false
    function make() {
        active = true
        return item
    }
    onVisibleChanged: if (visible) active = true
    Component.onCompleted: if (visible) active = true
}
