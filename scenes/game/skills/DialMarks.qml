import QtQuick
import Doorstep

// The marks round a dial, one every 1/count of a turn, the one at the top longer.
Item {
    id: marks
    property int count: 24
    property color color: Theme.muted

    Repeater {
        model: marks.count
        Item {
            required property int index
            anchors.fill: parent
            rotation: index * 360 / marks.count
            Rectangle {
                x: parent.width / 2 - width / 2
                width: index === 0 ? 4 : 2
                height: index === 0 ? 12 : 7
                radius: width / 2
                color: marks.color
                opacity: index === 0 ? 0.9 : 0.55
            }
        }
    }
}
