import QtQuick
import Doorstep
import Doorstep.Engine

// A line of typed text in a paper well. What a player types is shown as written, never as markup.
Item {
    id: field
    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property string placeholder
    property string placeholderText
    readonly property alias input: input
    signal accepted()

    implicitWidth: 300
    implicitHeight: Theme.target + 4

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.field
        border.width: 2
        border.color: input.activeFocus ? Theme.blue : Theme.wellEdge
    }
    TextInput {
        id: input
        objectName: field.objectName !== "" ? field.objectName + ".input" : ""
        anchors.fill: parent
        anchors.leftMargin: Theme.padding
        anchors.rightMargin: Theme.padding
        verticalAlignment: TextInput.AlignVCenter
        font: Theme.inputFont
        color: Theme.ink
        selectionColor: Qt.lighter(Theme.blue, 1.6)
        selectedTextColor: Theme.ink
        clip: true
        maximumLength: 32
        onAccepted: field.accepted()
    }
    Label {
        anchors.left: input.left
        anchors.right: input.right
        anchors.verticalCenter: parent.verticalCenter
        visible: input.text === "" && (field.placeholder !== "" || field.placeholderText !== "")
        caption: field.placeholder
        text: field.placeholderText
        font: Theme.inputFont
        color: Theme.muted
        wrap: false
        fit: true
    }
}
