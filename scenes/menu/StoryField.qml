import QtQuick
import Doorstep
import Doorstep.Engine

// A field of the character's name or story, in a paper well: typed for a new character, read only for
// a saved one. What is typed is shown as written, never as markup; a long story wraps.
Item {
    id: field
    property alias text: input.text
    property int maximumLength: 32
    property bool editable: true
    property bool multiline: false
    property string placeholder
    readonly property alias input: input
    implicitWidth: 300
    implicitHeight: Math.max(Theme.target + 4, input.contentHeight + 20)

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: field.editable ? Theme.field : Theme.well
        border.width: 2
        border.color: input.activeFocus ? Theme.blue : Theme.wellEdge
    }
    TextEdit {
        id: input
        objectName: field.objectName !== "" ? field.objectName + ".input" : ""
        // The whole well takes the finger; the text keeps its margins inside it.
        anchors.fill: parent
        anchors.rightMargin: clear.visible ? clear.width + 4 - Theme.padding : 0
        leftPadding: Theme.padding
        rightPadding: Theme.padding
        topPadding: 10
        bottomPadding: 10
        verticalAlignment: TextEdit.AlignVCenter
        font: field.multiline ? Theme.bodyFont : Theme.inputFont
        color: Theme.ink
        textFormat: TextEdit.PlainText
        wrapMode: field.multiline ? TextEdit.Wrap : TextEdit.NoWrap
        readOnly: !field.editable
        selectByMouse: field.editable
        selectionColor: Qt.lighter(Theme.blue, 1.6)
        clip: true
        // Keeps to the field's length and to one line where it is a name.
        onTextChanged: {
            const flat = field.multiline ? text : text.replace(/[\r\n]+/g, " ")
            const kept = flat.length > field.maximumLength ? flat.substring(0, field.maximumLength) : flat
            if (kept !== text) {
                text = kept
                cursorPosition = text.length
            }
        }
    }
    RoundButton {
        id: clear
        objectName: field.objectName !== "" ? field.objectName + ".clear" : ""
        visible: field.editable && input.text !== ""
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        diameter: 26
        color: Theme.wellEdge
        glyphColor: Theme.ink
        onPointerClickEvent: {
            input.text = ""
            input.forceActiveFocus()
        }
    }
    Label {
        anchors.left: input.left
        anchors.right: input.right
        anchors.leftMargin: Theme.padding
        anchors.rightMargin: Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        visible: input.text === "" && field.placeholder !== ""
        caption: field.placeholder
        font: Theme.inputFont
        color: Theme.muted
        wrap: false
        fit: true
    }
}
