import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.App

// One slider row of the settings: what it sets, with its value, above the slider.
ColumnLayout {
    id: row
    property var settings
    // The row's localized text; it reads the settings' values. Empty: the settings write the text.
    property string reference
    readonly property alias row: uiSlider
    signal moved(real value)
    spacing: 0

    LocalizedString {
        id: localized
        reference: row.reference
        source: row.settings
    }
    Label {
        id: text
        objectName: row.objectName + ".text"
        Layout.fillWidth: true
        text: localized.text
        font: Theme.bodyFont
        color: Theme.ink
        wrap: false
        fit: true
    }
    Slider {
        id: slider
        objectName: row.objectName + ".slider"
        Layout.fillWidth: true
        color: Theme.violet
        onMoved: row.moved(slider.value)
    }
    UISlider {
        id: uiSlider
        slider: slider
        text: text
        localizedEvent: localized
    }
}
