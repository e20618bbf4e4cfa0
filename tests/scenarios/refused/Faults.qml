import QtQuick
import Doorstep
import Doorstep.Engine

// A test scene with what a scenario must refuse: a button under a veil and a hidden one.
Item {
    TextButton {
        objectName: "faults.covered"
        y: 100
        width: 200
        text: "Under"
    }
    Scrim {
        objectName: "faults.veil"
    }
    TextButton {
        objectName: "faults.hidden"
        visible: false
        text: "Hidden"
    }
}
