import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// The screen between scenes: ink from edge to edge, the game's name and three dots that hop while it
// shows. It takes every touch.
Item {
    id: root
    objectName: "loading"
    anchors.fill: parent
    visible: false
    readonly property alias screen: screen

    Scrim {
        id: blocker
        Rectangle {
            anchors.fill: parent
            color: Theme.ink
        }
    }
    ColumnLayout {
        anchors.centerIn: parent
        spacing: 18
        Label {
            Layout.alignment: Qt.AlignHCenter
            caption: "UI/title"
            font: Qt.font({ family: Theme.fontFamily, pixelSize: 40, weight: Font.ExtraBold })
            color: Theme.paper
            wrap: false
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 10
            Repeater {
                model: 3
                Item {
                    required property int index
                    width: 12
                    height: 24
                    Rectangle {
                        id: dot
                        width: 12
                        height: 12
                        radius: 6
                        y: 12
                        color: [Theme.fillGood, Theme.fillWarn, Theme.fillBad][index]
                    }
                    LocalChangeableAnimation {
                        target: dot
                        pattern {
                            startMode: MovePattern.WhileEnabled
                            behaviour: MovePattern.Loop
                            operation: LocalChangeablePattern.Move
                            moveingPlatformPosition: [
                                TweenableVector { positionToGoLocal: Qt.vector3d(0, 0, 0); duration: 0.12 * index },
                                TweenableVector { positionToGoLocal: Qt.vector3d(0, 10, 0); duration: 0.22; ease: TweenableValue.OutQuad },
                                TweenableVector { positionToGoLocal: Qt.vector3d(0, 0, 0); duration: 0.22; ease: TweenableValue.InQuad },
                                TweenableVector { positionToGoLocal: Qt.vector3d(0, 0, 0); duration: 0.36 - 0.12 * index }
                            ]
                        }
                    }
                }
            }
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            caption: "UI/loading"
            font: Theme.bodyFont
            color: Qt.rgba(Theme.paper.r, Theme.paper.g, Theme.paper.b, 0.75)
            wrap: false
        }
    }

    CanvasGroupAnimation {
        id: fade
        target: root
        additionalSettings.ignoreTimeScale: true
        pattern {
            behaviour: MovePattern.UntilEnd
            tweenableFloatPosition: [
                TweenableFloat { value: 0; duration: Theme.panelSeconds; ease: TweenableValue.InQuad },
                TweenableFloat { value: 1; duration: 0.3; ease: TweenableValue.OutQuad }
            ]
        }
    }
    PanelAnimator {
        id: animator
        panel: root
        raycastBlocker: blocker
        mainAnimation: fade
    }
    UILoading {
        id: screen
        objectName: "loading.action"
        animator: animator
        panel: root
    }
}
