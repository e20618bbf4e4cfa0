import QtQuick
import Doorstep
import QtQuick.Layouts
import Doorstep.Engine
import Doorstep.Framework

// The game's button: a filled face in one of the theme's colours over a darker lower edge, a white
// caption, and optionally an icon tile, a subtitle line and what the action costs. It sinks onto its edge
// the moment it is pressed; a disabled one turns grey and raises nothing.
ButtonEventTrigger {
    id: button
    property string caption
    property string text
    property string subtitle
    property string subtitleText
    property color color: Theme.green
    property string icon
    property string iconKind: "ui"
    // What pressing it costs, as shown: "15" with a coin, for example.
    property string cost
    property string costIcon: "coin"
    readonly property bool hasSubtitle: subtitle !== "" || subtitleText !== ""
    readonly property bool leading: icon !== "" || hasSubtitle
    readonly property color face: !interactable ? Theme.disabled : pressed ? Theme.pressedOf(color) : color
    readonly property color ink: interactable ? Theme.white : Theme.muted
    // The caption's label, for code that writes the caption itself.
    readonly property alias label: captionLabel

    implicitWidth: Math.max(Theme.target * 3, content.implicitWidth + 2 * Theme.padding)
    implicitHeight: Math.max(hasSubtitle || icon !== "" ? 62 : 52, content.implicitHeight + 20) + Theme.edge

    Rectangle {
        id: edge
        anchors.fill: parent
        anchors.topMargin: Theme.edge
        radius: Theme.radius
        color: Theme.edgeOf(button.face)
    }
    Rectangle {
        id: faceRect
        width: parent.width
        height: parent.height - Theme.edge
        y: button.pressed ? Theme.edge : 0
        radius: Theme.radius
        color: button.face

        RowLayout {
            id: content
            anchors.fill: parent
            anchors.leftMargin: button.icon !== "" ? 10 : Theme.padding
            anchors.rightMargin: Theme.padding
            spacing: 12

            Rectangle {
                visible: button.icon !== ""
                Layout.preferredWidth: Theme.iconTile + 6
                Layout.preferredHeight: Theme.iconTile + 6
                radius: Theme.radiusSmall
                color: Theme.paper
                opacity: button.interactable ? 1 : 0.7
                Icon {
                    anchors.centerIn: parent
                    width: Theme.iconTile - 6
                    height: Theme.iconTile - 6
                    kind: button.iconKind
                    name: button.icon
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 1
                Label {
                    id: captionLabel
                    Layout.fillWidth: true
                    caption: button.caption
                    text: button.text
                    font: Theme.buttonFont
                    color: button.ink
                    wrap: false
                    fit: true
                    horizontalAlignment: button.leading ? Qt.AlignLeft : Qt.AlignHCenter
                }
                Label {
                    visible: button.hasSubtitle
                    Layout.fillWidth: true
                    caption: button.subtitle
                    text: button.subtitleText
                    font: Theme.smallFont
                    color: button.interactable ? Qt.rgba(1, 1, 1, 0.88) : Theme.muted
                    wrap: false
                    fit: true
                }
            }
            Rectangle {
                visible: button.cost !== ""
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredHeight: 28
                Layout.preferredWidth: costRow.implicitWidth + 14
                radius: 14
                color: button.interactable ? Qt.rgba(0, 0, 0, 0.22) : Qt.rgba(0, 0, 0, 0.08)
                Row {
                    id: costRow
                    anchors.centerIn: parent
                    spacing: 4
                    Icon {
                        visible: button.costIcon !== ""
                        width: 18
                        height: 18
                        anchors.verticalCenter: parent.verticalCenter
                        name: button.costIcon
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: button.cost
                        font: Theme.buttonFont
                        color: button.ink
                        wrap: false
                    }
                }
            }
        }
    }
}
