import QtQuick
import Doorstep
import Doorstep.Engine

// A test scene whose caption is in no table.
Item {
    Label {
        objectName: "unwritten"
        caption: "UI/neverWritten"
    }
}
