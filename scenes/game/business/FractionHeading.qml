import QtQuick
import Doorstep
import Doorstep.Engine

// The heading of a fraction's businesses: the fraction's face and its name for them.
Item {
    id: heading
    property string fraction
    property string caption
    height: 44

    Icon { id: face; anchors.verticalCenter: parent.verticalCenter; width: 36; height: 36; kind: "questgivers"; name: heading.fraction }
    Label {
        anchors.left: face.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        caption: heading.caption
        font: Theme.headingFont
        color: Theme.ink
        wrap: false
        fit: true
    }
}
