import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI

// A card of what a course asks: a coloured edge, a title and a line of advice.
Rectangle {
    id: card
    readonly property alias tip: tip
    height: tipColumn.implicitHeight + 16
    radius: Theme.radiusSmall
    color: Theme.well
    Rectangle { id: header; width: 6; height: parent.height; radius: 3; color: Theme.green }
    Column {
        id: tipColumn
        x: 16
        y: 8
        width: parent.width - 26
        spacing: 2
        Label { id: tipName; objectName: card.objectName !== "" ? card.objectName + ".name" : ""; width: parent.width; font: Theme.buttonFont; color: Theme.ink }
        Label { id: tipText; width: parent.width; font: Theme.smallFont; color: Theme.ink }
    }
    UIStudyTip { id: tip; header: header; nameTmp: tipName; descriptionTmp: tipText }
}
