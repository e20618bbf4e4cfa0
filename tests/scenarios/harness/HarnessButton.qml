import QtQuick
import Doorstep

// A small button of a test scene.
TextButton {
    width: 84
    implicitWidth: 84
    color: Theme.blue
}
