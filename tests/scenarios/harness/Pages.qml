import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Scenario

// A test scene of pages that snap, a segmented choice and a gradient fill.
Item {
    id: scene
    readonly property bool ru: ScenarioTools.language === "ru"

    Rectangle {
        anchors.fill: parent
        color: "#9DB4CF"
    }
    Label {
        objectName: "pages.state"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 16
        text: "page " + pages.currentPage + " / segment " + segments.current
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
    Panel {
        objectName: "pages.panel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        height: 560
        text: scene.ru ? "Сумка" : "Bag"
        closable: false

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 12
            SegmentedBar {
                id: segments
                objectName: "segments"
                Layout.fillWidth: true
                texts: scene.ru ? ["Одежда", "Вещи", "Еда"] : ["Clothes", "Things", "Food"]
            }
            Label {
                text: scene.ru ? "Надето" : "Wearing"
                font: Theme.headingFont
                color: Theme.ink
            }
            PagedView {
                id: pages
                objectName: "pages"
                Layout.fillWidth: true
                Layout.preferredHeight: 110
                Repeater {
                    model: [["Hat", "Jacket", "Jeans", "Boots"], ["Sunglasses", "Umbrella", "GPS", "Alarm"]]
                    Row {
                        required property var modelData
                        width: pages.pageWidth
                        height: pages.pageHeight
                        spacing: (width - 4 * 76) / 3
                        Repeater {
                            model: modelData
                            Rectangle {
                                required property var modelData
                                width: 76
                                height: 86
                                radius: Theme.radius
                                color: "#DCEBC9"
                                border.color: "#B9D39C"
                                border.width: 2
                                Icon {
                                    anchors.centerIn: parent
                                    width: 56
                                    height: 56
                                    kind: "items"
                                    name: modelData
                                }
                            }
                        }
                    }
                }
            }
            Label {
                text: scene.ru ? "Сытость" : "Satiety"
                font: Theme.headingFont
                color: Theme.ink
                Layout.topMargin: 6
            }
            Rectangle {
                objectName: "gradient"
                Layout.fillWidth: true
                Layout.preferredHeight: 18
                radius: 9
                ImageGradient {
                    gradientType: ImageGradient.Horizontal
                    startColor: Theme.fillGood
                    endColor: Theme.fillBad
                }
            }
        }
    }
}
