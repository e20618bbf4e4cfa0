import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// A place on the district's map: a round target over its picture, a badge above it, and its name in
// place of the badge while it is the chosen one. The map places and fills it.
Item {
    id: pin
    // The place the map's marker offers, by number, or -1.
    property int chosen: -1
    // One over the map's scale: the name is drawn at the screen's own size.
    property real unscale: 1
    readonly property alias uiDestination: uiDestination
    readonly property bool isChosen: chosen >= 0 && chosen === uiDestination.destinationType
    objectName: uiDestination.destinationName !== "" ? "map.pin." + uiDestination.destinationName : ""
    width: 44
    height: 44
    z: isChosen ? 2 : 0
    opacity: target.interactable ? 1 : 0.4

    ButtonEventTrigger {
        id: target
        objectName: pin.objectName !== "" ? pin.objectName + ".target" : ""
        // A fingertip's target at whatever size the map is drawn, from just under the picture up over
        // its badge: it grows upwards, so it stays clear of the badge of the place below.
        readonly property real size: Math.max(44, 46 * pin.unscale)
        width: size
        height: size
        x: (pin.width - size) / 2
        y: pin.height / 2 + 20 - size
        Rectangle {
            id: halo
            x: (target.width - width) / 2
            y: pin.height / 2 - target.y - height / 2
            width: 42
            height: 42
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: target.pressed || pin.isChosen ? Theme.paper : "transparent"
            scale: target.pressed ? 0.92 : 1
        }
        onPointerClickEvent: uiDestination.Click()
    }
    Rectangle {
        id: tag
        // Where the badge sits: just above the picture.
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.verticalCenter
        anchors.bottomMargin: 40 - height / 2
        visible: pin.isChosen
        scale: pin.unscale
        transformOrigin: Item.Bottom
        width: Math.min(name.implicitWidth, 150) + 18
        height: Math.max(26, name.height + 8)
        radius: height / 2
        color: Theme.paper
        border.color: Theme.ink
        border.width: 2
        Label {
            id: name
            objectName: pin.objectName !== "" ? pin.objectName + ".name" : ""
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 150)
            horizontalAlignment: Qt.AlignHCenter
            font: Theme.captionFont
        }
    }
    Item {
        id: point
        width: 0
        height: 0
    }
    ObjectPool { id: badges; prefab: Component { FillBadge { opacity: pin.isChosen ? 0 : 1 } } }
    UITextButton {
        id: button
        eventTrigger: target
        image: halo
        textTmp: name
        interactableColors: [Qt.rgba(1, 1, 1, 0.0), Qt.rgba(1, 1, 1, 0.0)]
        interactableTextColors: [Theme.ink, Theme.muted]
    }
    UIDestination {
        id: uiDestination
        rectTransform: pin
        nameTmp: name
        uiImageWithFillPrefab: badges
        notInteractableColor: Theme.muted
        button: button
        point: point
    }
}
