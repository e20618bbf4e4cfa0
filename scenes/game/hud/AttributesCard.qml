import QtQuick
import Doorstep
import Doorstep.Game.UI

// The five attribute bars on a dark card, with the effects button at its end.
Rectangle {
    id: card
    readonly property alias attributes: uiAttributes
    readonly property alias statuses: uiStatuses
    signal effectsRequested()
    implicitHeight: 64
    radius: Theme.radius
    color: Qt.rgba(0.17, 0.16, 0.2, 0.92)
    border.color: Qt.rgba(0, 0, 0, 0.25)

    Row {
        id: columns
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: effects.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        readonly property real columnWidth: (width - spacing * 4) / 5
        AttributeColumn { id: health; attribute: "Health"; width: columns.columnWidth }
        AttributeColumn { id: satiety; attribute: "Satiety"; width: columns.columnWidth }
        AttributeColumn { id: cheerfulness; attribute: "Cheerfulness"; width: columns.columnWidth }
        AttributeColumn { id: happiness; attribute: "Happiness"; width: columns.columnWidth }
        AttributeColumn { id: temperature; attribute: "Temperature"; width: columns.columnWidth }
    }
    UIAttributes {
        id: uiAttributes
        attributes: ({ "Health": health.bar, "Satiety": satiety.bar, "Cheerfulness": cheerfulness.bar,
                       "Happiness": happiness.bar, "Temperature": temperature.bar })
    }
    UIAttributesStatuses {
        id: uiStatuses
        attributes: ({ "Health": health.status, "Satiety": satiety.status, "Cheerfulness": cheerfulness.status,
                       "Happiness": happiness.status, "Temperature": temperature.status })
    }
    HudButton {
        id: effects
        objectName: "hud.effects"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        icon: "Regeneration"
        iconKind: "effects"
        onPointerClickEvent: card.effectsRequested()
    }
}
