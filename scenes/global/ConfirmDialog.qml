import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI

// The global question dialog: a panel over a scrim, with a line of text or a text field, and Yes and No
// or Ok. It opens in a fifth of a second, growing from the middle, and closes the same way back.
Item {
    id: dialog
    objectName: "dialog"
    anchors.fill: parent
    visible: false
    required property AdaptiveMessage adaptiveMessage
    readonly property alias action: confirm

    Scrim {
        id: scrim
        objectName: "dialog.scrim"
    }
    Panel {
        id: sheet
        objectName: "dialog.panel"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.padding
        height: implicitHeight
        closable: false
        transformOrigin: Item.Center

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: Theme.padding
            Label {
                id: content
                objectName: "dialog.content"
                Layout.fillWidth: true
                visible: !field.visible && displayedText !== ""
                font: Theme.bodyFont
                color: Theme.ink
                lineHeight: 1.15
            }
            TextField {
                id: field
                objectName: "dialog.input"
                Layout.fillWidth: true
                visible: false
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                TextButton {
                    id: no
                    objectName: "dialog.no"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    color: Theme.red
                    caption: "UI/no"
                    onPointerClickEvent: confirm.GiveAnswer(false)
                }
                TextButton {
                    id: yes
                    objectName: "dialog.yes"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    color: Theme.green
                    caption: "UI/yes"
                    onPointerClickEvent: confirm.GiveAnswer(true)
                }
                TextButton {
                    id: ok
                    objectName: "dialog.ok"
                    Layout.fillWidth: true
                    color: Theme.green
                    caption: "UI/ok"
                    onPointerClickEvent: confirm.GiveAnswer(true)
                }
            }
        }
    }

    PanelMotion {
        id: motion
        panel: dialog
        card: sheet
        blocker: scrim
        startScale: 0.9
    }
    SoundPlayer {
        id: sound
        sound: AudioLibraryKeys.ConfirmAction
    }
    ConfirmAction {
        id: confirm
        objectName: "dialog.action"
        panelController: motion.animator
        panelHeadImage: sheet
        soundPlayer: sound
        header: sheet.titleLabel
        content: content
        answerYes: yes
        answerNo: no
        answerOk: ok
        inputTmp: field
        adaptiveMessage: dialog.adaptiveMessage
        inputError: "UI/inputTooShort"
    }
}
