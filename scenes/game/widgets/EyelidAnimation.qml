import QtQuick
import Doorstep.Framework

// An eyelid sliding shut to the depth its first step is given, and open again when stopped.
LocalChangeableAnimation {
    pattern.operation: LocalChangeablePattern.Scale
    pattern.moveingPlatformPosition: [
        TweenableVector { positionToGoLocal: Qt.vector3d(1, 1, 1); duration: 1.4; ease: TweenableValue.InOutSine }
    ]
}
