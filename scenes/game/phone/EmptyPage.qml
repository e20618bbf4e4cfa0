import QtQuick
import Doorstep
import Doorstep.Engine

// A page of the phone that has nothing on it yet, and says why.
Item {
    id: page
    property string title
    property string text
    property string icon

    Column {
        anchors.centerIn: parent
        width: parent.width - 20
        spacing: 8
        Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 40; height: 40; kind: "phone"; name: page.icon }
        Label { width: parent.width; horizontalAlignment: Qt.AlignHCenter; caption: page.title; font: Theme.buttonFont; color: Theme.ink }
        Label { width: parent.width; horizontalAlignment: Qt.AlignHCenter; caption: page.text; font: Theme.captionFont; color: Theme.muted }
    }
}
