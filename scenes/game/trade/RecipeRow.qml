import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Activities

// A recipe: what it makes, on the colour of its rarity, the materials it needs (dimmed while the bag
// lacks one), and the button that asks to make it.
UIRecipe {
    id: row
    objectName: "craft.recipe." + recipeName
    width: parent ? parent.width : 340
    height: column.implicitHeight + 20
    button: make.uiButton
    uiItems: [m0, m1, m2, m3]
    textTmp: product
    craftImage: stripe

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.field
        border.color: Theme.wellEdge
        border.width: 2
    }
    Rectangle {
        id: stripe
        width: 6
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 10
        x: 6
        radius: 3
        color: Theme.well
    }
    Column {
        id: column
        anchors.left: stripe.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Label { id: product; objectName: "craft.recipe." + row.recipeName + ".name"; width: parent.width; font: Theme.headingFont; color: Theme.ink; wrap: false; fit: true }
        Row {
            width: parent.width
            spacing: 6
            Row {
                id: materials
                spacing: 4
                anchors.verticalCenter: parent.verticalCenter
                ItemTile { id: m0; objectName: "craft.recipe." + row.recipeName + ".material0"; width: 48; height: 48 }
                ItemTile { id: m1; objectName: "craft.recipe." + row.recipeName + ".material1"; width: 48; height: 48 }
                ItemTile { id: m2; objectName: "craft.recipe." + row.recipeName + ".material2"; width: 48; height: 48 }
                ItemTile { id: m3; objectName: "craft.recipe." + row.recipeName + ".material3"; width: 48; height: 48 }
            }
            ActionButton {
                id: make
                objectName: "craft.recipe." + row.recipeName + ".make"
                width: parent.width - materials.width - 6
                anchors.verticalCenter: parent.verticalCenter
                caption: "Trade/make"
                color: row.canCraft ? Theme.rust : Theme.muted
            }
        }
    }
}
