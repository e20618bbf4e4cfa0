import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine

// How many achievements of one kind are done: "Casual  3 / 5".
RowLayout {
    id: row
    property string kind
    property alias text: count.text
    spacing: 8
    Label { Layout.fillWidth: true; caption: row.kind; font: Theme.bodyFont; color: Theme.muted; wrap: false; fit: true }
    Label { id: count; objectName: row.objectName + ".count"; font: Theme.buttonFont; color: Theme.ink; wrap: false }
}
