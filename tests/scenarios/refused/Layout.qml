import QtQuick
import Doorstep
import Doorstep.Engine

// A test scene that starts tidy; each button below brings in one thing the layout check must refuse.
Item {
    id: root
    property string fault: ""

    Column {
        x: 20
        y: 40
        spacing: Theme.gap
        TextButton { objectName: "layout.showCut"; width: 200; text: "Cut"; onPointerClickEvent: root.fault = "cut" }
        TextButton { objectName: "layout.showOverflow"; width: 200; text: "Overflow"; onPointerClickEvent: root.fault = "overflow" }
        TextButton { objectName: "layout.showKey"; width: 200; text: "Key"; onPointerClickEvent: root.fault = "key" }
        TextButton { objectName: "layout.showTag"; width: 200; text: "Tag"; onPointerClickEvent: root.fault = "tag" }
        TextButton { objectName: "layout.showPlaceholder"; width: 200; text: "Placeholder"; onPointerClickEvent: root.fault = "placeholder" }
        TextButton { objectName: "layout.showSmall"; width: 200; text: "Small"; onPointerClickEvent: root.fault = "small" }
        TextButton { objectName: "layout.showSpill"; width: 200; text: "Spill"; onPointerClickEvent: root.fault = "spill" }
        // A name typed with a tag in it is shown as typed: no fault.
        Label { objectName: "layout.typed"; width: 200; plain: true; text: "Kim <i>the Bold</i>"; wrap: false }
    }

    // A long line in a box that cuts what does not fit.
    Item {
        visible: root.fault === "cut"
        x: 20
        y: 500
        width: 120
        height: 30
        clip: true
        Label { objectName: "layout.cut"; text: "A line far too long for its little box"; wrap: false }
    }
    // A line that may neither wrap nor shrink, in a box narrower than it.
    Label {
        objectName: "layout.overflow"
        visible: root.fault === "overflow"
        x: 20
        y: 540
        width: 60
        text: "Overflowing words"
        wrap: false
    }
    Label { objectName: "layout.key"; visible: root.fault === "key"; x: 20; y: 580; text: "Price: UI/priceTag" }
    Label { objectName: "layout.placeholder"; visible: root.fault === "placeholder"; x: 220; y: 580; text: "Hello, {name}!" }
    Label { objectName: "layout.tag"; visible: root.fault === "tag"; x: 20; y: 620; text: "Hello <blink>there</blink>" }
    // A card of a fixed height whose words wrap past its bottom.
    Rectangle {
        objectName: "layout.card"
        visible: root.fault === "spill"
        x: 220
        y: 500
        width: 120
        height: 40
        color: Theme.paper
        Label { objectName: "layout.spill"; width: parent.width; text: "Words that wrap onto more lines than the card has room for" }
    }
    MouseArea { objectName: "layout.small"; visible: root.fault === "small"; x: 20; y: 660; width: 30; height: 60 }
}
