import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.Scenario

// A test scene that plays the global services the way game components do: it asks questions, shows
// messages and captions, and waits on the loading bar and screen. What it is told shows in its journal.
Item {
    id: scene
    readonly property bool ru: ScenarioTools.language === "ru"

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#8FB3D9" }
            GradientStop { position: 0.5; color: "#C9B9D6" }
            GradientStop { position: 1; color: "#6E6585" }
        }
    }
    ServicesProbe {
        id: probe
        objectName: "probe"
    }
    Loader {
        id: visitor
        sourceComponent: Component {
            ServicesProbe { objectName: "visitor" }
        }
    }
    Label {
        objectName: "probe.journal"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: language.left
        anchors.margins: 12
        plain: true
        text: probe.journal
        font: Theme.captionFont
        color: Theme.ink
    }
    TextButton {
        id: language
        objectName: "harness.language"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        width: 72
        color: Theme.blue
        text: scene.ru ? "EN" : "RU"
        onPointerClickEvent: ScenarioTools.SelectLanguage(scene.ru ? "en" : "ru")
    }
    GridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        columns: 2
        columnSpacing: 8
        rowSpacing: 8
        TextButton {
            objectName: "ask.sell"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            color: Theme.rust
            text: scene.ru ? "Продать?" : "Sell?"
            onPointerClickEvent: probe.AskYesNo(scene.ru ? "Продать куртку?" : "Sell the jacket?",
                scene.ru ? "Старьёвщик даёт за неё 40 монет. Зимой без неё будет холодно."
                         : "The rag-and-bone man offers 40 coins. Winter will be colder without it.")
        }
        TextButton {
            objectName: "ask.name"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            color: Theme.violet
            text: scene.ru ? "Имя?" : "Name?"
            onPointerClickEvent: probe.AskText(scene.ru ? "Как вас зовут?" : "What do people call you?",
                scene.ru ? "Имя на улице" : "A street name")
        }
        TextButton {
            objectName: "ask.ok"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            color: Theme.blue
            text: scene.ru ? "Сообщение" : "Notice"
            onPointerClickEvent: probe.AskOk(scene.ru ? "Приют закрыт" : "The shelter is shut",
                scene.ru ? "Двери откроются в шесть утра." : "The doors open at six in the morning.")
        }
        TextButton {
            objectName: "popup.show"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            color: Theme.green
            text: scene.ru ? "Всплывашка" : "Pop-up"
            onPointerClickEvent: probe.ShowMessage(scene.ru ? "В сумке нет места." : "There's no room left in the bag.")
        }
        TextButton {
            objectName: "caption.jump"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            color: Theme.green
            text: scene.ru ? "Куплено!" : "Bought!"
            onPointerClickEvent: probe.ShowCaption(0, scene.ru ? "Куплено!" : "Bought!", true)
        }
        TextButton {
            objectName: "caption.stay"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            color: Theme.red
            text: scene.ru ? "Надпись" : "Caption"
            onPointerClickEvent: probe.ShowCaption(2, scene.ru ? "Вы умерли" : "You died", false)
        }
        TextButton {
            objectName: "bar.timeout"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            color: Theme.rust
            text: scene.ru ? "Ждать 3 с" : "Wait 3 s"
            onPointerClickEvent: probe.StartTimeout(3)
        }
        TextButton {
            objectName: "bar.progress"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            color: Theme.blue
            text: scene.ru ? "Загрузить" : "Load"
            onPointerClickEvent: { probe.StartProgress(); probe.SetProgress(1) }
        }
        TextButton {
            objectName: "screen.show"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            color: Theme.violet
            text: scene.ru ? "Экран загрузки" : "Loading screen"
            onPointerClickEvent: probe.ShowLoading(true, false)
        }
        TextButton {
            objectName: "visitor.ask"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            color: Theme.rust
            text: scene.ru ? "Спросит и уйдёт" : "Ask and leave"
            onPointerClickEvent: {
                visitor.item.AskYesNo(scene.ru ? "Поделиться?" : "Share a bite?", scene.ru ? "Последний пирожок." : "The last pasty.")
                visitor.active = false
            }
        }
    }
}
