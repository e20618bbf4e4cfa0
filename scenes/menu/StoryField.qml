import QtQuick
import Doorstep

// A field of the character's name or story: typed for a new character, read only for a saved one.
TextField {
    id: field
    property bool editable: true
    Binding { target: field.input; property: "readOnly"; value: !field.editable }
    opacity: editable ? 1 : 0.85
}
