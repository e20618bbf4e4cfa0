import QtQuick
import QtQuick.Shapes

// One trend arrow: a small triangle pointing down; code turns it up for a rising trend and tints it.
Item {
    id: arrow
    property color color: "white"
    implicitWidth: 9
    implicitHeight: 7
    visible: false

    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: arrow.color
            strokeColor: Qt.darker(arrow.color, 1.6)
            strokeWidth: 1
            joinStyle: ShapePath.RoundJoin
            startX: 0.5; startY: 0.5
            PathLine { x: arrow.width - 0.5; y: 0.5 }
            PathLine { x: arrow.width / 2; y: arrow.height - 0.5 }
            PathLine { x: 0.5; y: 0.5 }
        }
    }
}
