import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.Scenario

// A test scene of the theme's panel, slider, text field and lists.
Item {
    id: scene
    readonly property bool ru: ScenarioTools.language === "ru"

    Rectangle {
        anchors.fill: parent
        color: "#9DB4CF"
    }
    TextButton {
        objectName: "harness.language"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        width: 72
        color: Theme.blue
        text: scene.ru ? "EN" : "RU"
        onPointerClickEvent: ScenarioTools.SelectLanguage(scene.ru ? "en" : "ru")
    }
    Label {
        objectName: "controls.echo"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 16
        plain: true
        text: name.text + " / " + Math.round(music.value * 100)
        font: Theme.captionFont
        color: Theme.ink
        wrap: false
    }

    Panel {
        objectName: "controls.panel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        anchors.bottomMargin: 18
        height: 700
        text: scene.ru ? "Настройки и сумка" : "Settings and bag"

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 6
            Label {
                text: scene.ru ? "Громкость музыки" : "Music volume"
                font: Theme.headingFont
                color: Theme.ink
                Layout.fillWidth: true
            }
            Slider {
                id: music
                objectName: "controls.music"
                Layout.fillWidth: true
                value: 0.6
            }
            Label {
                text: scene.ru ? "Имя персонажа" : "Character's name"
                font: Theme.headingFont
                color: Theme.ink
                Layout.fillWidth: true
                Layout.topMargin: 4
            }
            TextField {
                id: name
                objectName: "controls.name"
                Layout.fillWidth: true
                placeholder: "UI/title"
            }
            Label {
                text: scene.ru ? "В сумке  4 / 8" : "Carrying  4 / 8"
                font: Theme.headingFont
                color: Theme.ink
                Layout.fillWidth: true
                Layout.topMargin: 4
            }
            ScrollList {
                objectName: "controls.list"
                Layout.fillWidth: true
                Layout.preferredHeight: 250
                model: scene.ru ? ["Бутылка", "Яблоко", "Телефон", "Батон", "Куртка", "Кепка", "Сапоги", "Зонт"]
                                : ["Bottle", "Apple", "Phone", "Loaf", "Jacket", "Cap", "Boots", "Umbrella"]
                delegate: Rectangle {
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    height: 52
                    radius: Theme.radius
                    color: Theme.well
                    border.color: Theme.wellEdge
                    Label {
                        anchors.left: parent.left
                        anchors.leftMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData
                        font: Theme.bodyFont
                        color: Theme.ink
                    }
                }
            }
            ScrollList {
                objectName: "controls.empty"
                Layout.fillWidth: true
                Layout.preferredHeight: 90
                model: []
                emptyText: scene.ru ? "В сумке пока пусто: пошарьте в баках или купите что-нибудь." : "Nothing in the bag yet: search the bins or buy something."
                delegate: Item {}
            }
        }
    }
}
