import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.Simulation

// A page of the main screen: a paper card with the category's title, where the character is, and the
// rows of what can be done, which scroll when they do not fit.
Item {
    id: page
    property string title
    property string subtitle
    property string subtitleText
    property var subtitleArguments: ({})
    // The game scene, whose panels the rows open.
    required property Item game
    // The page's action rows (text buttons); they stack from the top, and hidden ones take no room.
    default property alias rows: column.data
    // The sequences that the rows run; they get the slot when the scene starts.
    property list<GameTriggersConstructor> sequences
    readonly property alias provider: provider
    // What else on the page starts with the scene, after its sequences.
    property var starters: []
    // Rows of places that only one district has: the district controller shows them there alone (the
    // places to eat and unwind are the mini-category controller's to show).
    property var ridezizoraviv: []
    property var koltsevaya: []
    // The main screen's pager, and whether its row has placed the pages: a page more than a page away from
    // its sight draws nothing, and its texts and pictures are made when a swipe brings it near. The page
    // looks again after the pager or the row has moved, not while they move: hiding a page in the middle
    // of a drag can move the pager again before its move is over.
    property Flickable view: null
    property bool placed: true
    property bool inView: view === null
    function place() {
        inView = view === null || (placed && x + 2 * width > view.contentX && x < view.contentX + 2 * view.width)
    }
    onPlacedChanged: place()
    onXChanged: Qt.callLater(place)
    Connections {
        target: page.view
        function onContentXChanged() { Qt.callLater(page.place) }
        function onWidthChanged() { Qt.callLater(page.place) }
    }

    GameTriggersConstructorProvider { id: provider; uiPlayer: page.game.hud.uiPlayer; triggers: page.sequences }

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        visible: page.inView
        radius: Theme.radiusLarge
        color: Theme.paper

        Label {
            id: heading
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: Theme.padding
            anchors.rightMargin: Theme.padding
            anchors.topMargin: 14
            caption: page.title
            font: Theme.titleFont
            color: Theme.ink
            wrap: false
            fit: true
        }
        Label {
            id: where
            anchors.left: heading.left
            anchors.right: heading.right
            anchors.top: heading.bottom
            anchors.topMargin: 2
            caption: page.subtitle
            text: page.subtitleText
            arguments: page.subtitleArguments
            font: Theme.bodyFont
            color: Theme.muted
            wrap: false
            fit: true
        }
        Flickable {
            id: list
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: where.bottom
            anchors.bottom: parent.bottom
            anchors.topMargin: 10
            anchors.bottomMargin: 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentHeight: column.implicitHeight
            readonly property bool scrolls: contentHeight > height + 1
            Column {
                id: column
                x: 12
                width: list.width - 24 - (list.scrolls ? 6 : 0)
                spacing: 10
            }
        }
        // An empty page says why.
        Label {
            visible: column.visibleChildren.length === 0
            anchors.left: heading.left
            anchors.right: heading.right
            anchors.top: where.bottom
            anchors.topMargin: 24
            caption: "Map/nothingHere"
            font: Theme.bodyFont
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
        // A list that scrolls says so: a thumb at its side, and a fade where more waits below.
        Rectangle {
            visible: list.scrolls
            anchors.right: parent.right
            anchors.rightMargin: 5
            y: list.y + list.visibleArea.yPosition * list.height
            width: 4
            height: Math.max(24, list.visibleArea.heightRatio * list.height)
            radius: 2
            color: Theme.wellEdge
        }
        Rectangle {
            visible: list.scrolls && !list.atYEnd
            anchors.left: list.left
            anchors.right: list.right
            anchors.bottom: list.bottom
            height: 22
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0.98, 0.95, 0.89, 0) }
                GradientStop { position: 1; color: Theme.paper }
            }
        }
    }
}
