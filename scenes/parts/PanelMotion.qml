import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// How a panel comes and goes: it fades in while its card grows from the middle, in a fifth of a second,
// and goes back the same way.
Item {
    id: motion
    required property Item panel
    required property Item card
    property Item blocker: null
    // How large the card starts, against its full size.
    property real startScale: 0.92
    // Opens and closes on real time: for a panel that stops the game's time (the pause menu).
    property bool ignoreTimeScale: false
    readonly property alias animator: animator

    CanvasGroupAnimation {
        id: fade
        target: motion.panel
        additionalSettings.ignoreTimeScale: motion.ignoreTimeScale
        pattern {
            behaviour: MovePattern.UntilEnd
            tweenableFloatPosition: [
                TweenableFloat { value: 0; duration: Theme.panelSeconds; ease: TweenableValue.InQuad },
                TweenableFloat { value: 1; duration: Theme.panelSeconds; ease: TweenableValue.OutQuad }
            ]
        }
    }
    LocalChangeableAnimation {
        id: grow
        target: motion.card
        additionalSettings.ignoreTimeScale: motion.ignoreTimeScale
        pattern {
            behaviour: MovePattern.UntilEnd
            operation: LocalChangeablePattern.Scale
            moveingPlatformPosition: [
                TweenableVector { positionToGoLocal: Qt.vector3d(motion.startScale, motion.startScale, 1); duration: Theme.panelSeconds; ease: TweenableValue.InQuad },
                TweenableVector { positionToGoLocal: Qt.vector3d(1, 1, 1); duration: Theme.panelSeconds; ease: TweenableValue.OutBack }
            ]
        }
    }
    PanelAnimator {
        id: animator
        panel: motion.panel
        raycastBlocker: motion.blocker
        mainAnimation: fade
        animations: [grow]
    }
}
