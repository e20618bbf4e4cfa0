import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework

// The drawn district, 400 × 600 map units: the picture, the pins on it, the mark where the character
// stands and the card over the chosen pin. Scaled as a whole to its frame; what carries text is drawn at
// the screen's own size, so it stays readable on the smallest phone.
Item {
    id: sheet
    width: 400
    // The map and a strip above it for the badges of the places along its top edge.
    height: 620
    // The place the marker offers, by number, or -1.
    property int chosen: -1
    required property Component pinPrefab
    readonly property real unscale: scale > 0 ? 1 / scale : 1
    readonly property alias picture: picture
    readonly property alias zone: zone
    readonly property alias mark: mark
    readonly property alias confirm: confirm
    readonly property alias pins: pins
    signal walkRequested()

    Image {
        id: picture
        anchors.fill: zone
        // The sheet is shown at its size or smaller, never zoomed in: the screen's own pixels are enough.
        sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale))
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
    Item {
        id: zone
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 600

        // Where the character stands: a red drop on a pulsing ring at the foot of the place.
        Item {
            id: mark
            objectName: "map.mark"
            width: 0
            height: 0
            z: 3
            Item {
                anchors.centerIn: parent
                width: 30
                height: 30
                scale: sheet.unscale
                Rectangle {
                    id: pulse
                    anchors.centerIn: parent
                    width: 30
                    height: 30
                    radius: 15
                    color: "transparent"
                    border.color: Theme.red
                    border.width: 3
                    SequentialAnimation on scale {
                        loops: Animation.Infinite
                        running: mark.visible
                        NumberAnimation { from: 0.5; to: 1.1; duration: 900; easing.type: Easing.OutQuad }
                        PauseAnimation { duration: 300 }
                    }
                    opacity: 1.4 - scale
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    radius: 8
                    color: Theme.red
                    border.color: Theme.white
                    border.width: 3
                }
            }
        }

        // The marker that offers the walk: the map puts it on the chosen pin's point.
        Item { id: confirm; width: 0; height: 0; visible: false }
        Item {
            id: callout
            readonly property real w: card.width * sheet.unscale
            readonly property real h: card.height * sheet.unscale
            readonly property bool below: confirm.y + 8 + h < zone.height - 4
            z: 4
            visible: confirm.visible
            x: Math.max(4, Math.min(sheet.width - w - 4, confirm.x - w / 2))
            y: below ? confirm.y + 8 : confirm.y - 24 - 40 - 20 * sheet.unscale - h
            width: w
            height: h
            TextButton {
                id: card
                objectName: "map.go"
                transformOrigin: Item.TopLeft
                scale: sheet.unscale
                width: 200
                caption: "Map/walkHere"
                subtitle: "Map/walkTime"
                color: Theme.green
                onPointerClickEvent: sheet.walkRequested()
            }
        }
    }
    ObjectPool { id: pins; prefab: sheet.pinPrefab }
}
