import QtQuick
import Doorstep
import Doorstep.Game.UI

// A test scene with a component whose required wires are missing.
Item {
    AdaptiveMessage {
    }
}
