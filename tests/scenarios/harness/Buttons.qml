import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.Scenario

// A test scene of the theme's buttons, on a card as the game's screens hold them.
Item {
    id: scene
    readonly property bool ru: ScenarioTools.language === "ru"
    property string last: "none"
    property int taps: 0
    function tapped(name) { last = name; taps += 1 }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#8FB3D9" }
            GradientStop { position: 0.45; color: "#C9B9D6" }
            GradientStop { position: 0.46; color: Theme.ink }
        }
    }
    Label {
        objectName: "parts.last"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 16
        text: scene.last + " " + scene.taps
        font: Theme.captionFont
        color: Theme.ink
        wrap: false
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

    Rectangle {
        id: card
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        height: column.implicitHeight + 32
        radius: Theme.radiusLarge
        color: Theme.paper

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 16
            spacing: 10
            Label {
                Layout.fillWidth: true
                text: scene.ru ? "На улице" : "On the street"
                font: Theme.titleFont
                color: Theme.ink
            }
            Label {
                Layout.fillWidth: true
                Layout.topMargin: -8
                text: scene.ru ? "Вы у мусорных баков во дворе" : "You are at the back-yard bins"
                font: Theme.bodyFont
                color: Theme.muted
            }
            TextButton {
                objectName: "parts.search"
                Layout.fillWidth: true
                color: Theme.blue
                icon: "TrashCan01"
                iconKind: "destinations"
                text: scene.ru ? "Обыскать баки" : "Search the bins"
                subtitleText: scene.ru ? "Одежда, еда, всякая всячина" : "Clothes, food, odds and ends"
                onPointerClickEvent: scene.tapped("search")
            }
            TextButton {
                objectName: "parts.bottles"
                Layout.fillWidth: true
                color: Theme.green
                icon: "Bottle"
                iconKind: "items"
                text: scene.ru ? "Собирать бутылки" : "Collect bottles"
                subtitleText: scene.ru ? "Сегодня по 4 за штуку" : "They fetch 4 apiece today"
                onPointerClickEvent: scene.tapped("bottles")
            }
            TextButton {
                objectName: "parts.bread"
                Layout.fillWidth: true
                color: Theme.rust
                icon: "Products"
                iconKind: "items"
                text: scene.ru ? "Купить батон и кефир" : "Buy a loaf and kefir"
                subtitleText: scene.ru ? "Сытость +25" : "Satiety +25"
                cost: "15"
                onPointerClickEvent: scene.tapped("bread")
            }
            TextButton {
                objectName: "parts.market"
                Layout.fillWidth: true
                color: Theme.violet
                icon: "Jacket"
                iconKind: "items"
                text: scene.ru ? "Барахолка" : "Flea market"
                subtitleText: scene.ru ? "Закрыто до утра" : "Closed until morning"
                interactable: false
                onPointerClickEvent: scene.tapped("market")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                TextButton {
                    objectName: "parts.play"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    color: Theme.green
                    text: scene.ru ? "Играть" : "Play"
                    onPointerClickEvent: scene.tapped("play")
                }
                TextButton {
                    objectName: "parts.achievements"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    color: Theme.blue
                    text: scene.ru ? "Достижения" : "Achievements"
                    onPointerClickEvent: scene.tapped("achievements")
                }
            }
        }
    }
}
