import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// The street games' panel: the bins, the underpass and the park, each with its clock, its counter and
// what it asks of the finger. The clock runs at double speed while it is open. The game scene puts
// `searching` in its start list and opens it with `searching.Open(mode)`.
Item {
    id: screen
    // The head-up display, whose bars stay in sight above the panel.
    required property UIPlayer uiPlayer
    readonly property alias searching: searching
    readonly property color modeColor: [Theme.blue, Theme.rust, Theme.green][searching.mode]

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "search.scrim" }
        Panel {
            id: panel
            objectName: "search"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 138
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            width: Math.min(parent.width - 24, 384)
            color: screen.modeColor
            onCloseRequested: searching.Close()

            Item {
                id: body
                width: parent.width
                height: panel.height - panel.headerHeight - Theme.padding * 2
                Item {
                    id: facts
                    width: parent.width
                    height: 36
                    Chip {
                        id: clock
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "clock"
                        Label { id: time; objectName: "search.time"; font: Theme.buttonFont; color: Theme.ink; wrap: false }
                        // Twice as fast while the street game runs.
                        Label { text: "×2"; font: Theme.captionFont; color: screen.modeColor; wrap: false }
                    }
                    Chip {
                        id: counter
                        anchors.left: clock.right
                        anchors.leftMargin: Theme.gap
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        Label {
                            id: collected
                            objectName: "search.collected"
                            width: counter.width - 24
                            font: Theme.smallFont
                            color: Theme.ink
                            fit: true
                            wrap: false
                            minimumPixelSize: Theme.minimumSize
                        }
                    }
                }
                Item {
                    id: bin
                    anchors.top: facts.bottom
                    anchors.topMargin: 6
                    width: parent.width
                    height: visible ? 22 : 0
                    visible: false
                    Label {
                        id: binLabel
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        caption: "Search/bin"
                        font: Theme.captionFont
                        color: Theme.muted
                        wrap: false
                    }
                    Item {
                        anchors.left: binLabel.right
                        anchors.leftMargin: Theme.gap
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        height: 12
                        Rectangle { anchors.fill: parent; radius: 6; color: Theme.well }
                        UILine { id: binLine; objectName: "search.binFill"; anchors.fill: parent; widthScale: 1; endRatio: 0 }
                        UILineDrawer { id: binDrawer; ulLine: binLine; drawType: UILineDrawer.Line }
                    }
                }
                Item {
                    id: play
                    anchors.top: bin.bottom
                    anchors.topMargin: Theme.gap
                    anchors.bottom: done.top
                    anchors.bottomMargin: Theme.gap
                    width: parent.width
                    BinsGame { id: bins; anchors.fill: parent; visible: false; searching: searching }
                    CatchGame {
                        id: begging
                        anchors.fill: parent
                        visible: false
                        searching: searching
                        place: "underpass"
                        catcherPicture: "catcherCap"
                        hint: "Search/hintBegging"
                        falling: true
                        poolName: "coins"
                        clamp: Draggable.Horizontal
                        piece: Component { Coin { fall: begging.height + 40 } }
                    }
                    CatchGame {
                        id: bottles
                        anchors.fill: parent
                        visible: false
                        searching: searching
                        place: "park"
                        catcherPicture: "catcherBag"
                        poolName: "bottles"
                        hint: "Search/hintBottles"
                        piece: Component { Bottle {} }
                    }
                }
                TextButton {
                    id: done
                    objectName: "search.done"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    caption: "Search/done"
                    color: screen.modeColor
                    onPointerClickEvent: searching.Close()
                }
            }
        }
    }
    PanelMotion { id: motion; panel: sheet; card: panel; blocker: scrim }
    LocalChangeableAnimation {
        id: pulse
        target: counter
        pattern {
            behaviour: MovePattern.UntilEnd
            operation: LocalChangeablePattern.Scale
            moveingPlatformPosition: [
                TweenableVector { positionToGoLocal: Qt.vector3d(1.08, 1.08, 1); duration: 0.08; ease: TweenableValue.OutQuad },
                TweenableVector { positionToGoLocal: Qt.vector3d(1, 1, 1); duration: 0.18; ease: TweenableValue.OutBack }
            ]
        }
    }

    SoundPlayer { id: coinSound; sound: AudioLibraryKeys.CatchCoin }
    SoundPlayer { id: bottleSmall; sound: AudioLibraryKeys.BottleTakenSmall }
    SoundPlayer { id: bottleMedium; sound: AudioLibraryKeys.BottleTakenMedium }
    SoundPlayer { id: bottleBig; sound: AudioLibraryKeys.BottleTakenBig }
    SoundPlayer { id: pickUp; sound: AudioLibraryKeys.ItemUnwear }
    SoundPlayer { id: putDown; sound: AudioLibraryKeys.ItemWear }

    // What a catch brings, the rarest first: the first row that the catch's roll reaches counts.
    RollAward { id: banknote; rollRequired: 0.97; awardRange: Qt.point(10, 16); experianceRange: Qt.point(3, 6); sound: coinSound }
    RollAward { id: handful; rollRequired: 0.8; awardRange: Qt.point(3, 5); experianceRange: Qt.point(1, 3); sound: coinSound }
    RollAward { id: copper; rollRequired: 0; awardRange: Qt.point(1, 2); experianceRange: Qt.point(0, 2); sound: coinSound }
    RollAward { id: crate; rollRequired: 0.9; awardRange: Qt.point(3, 5); experianceRange: Qt.point(2, 4); sound: bottleBig }
    RollAward { id: pair; rollRequired: 0.6; awardRange: Qt.point(2, 3); experianceRange: Qt.point(1, 3); sound: bottleMedium }
    RollAward { id: single; rollRequired: 0; awardRange: Qt.point(1, 2); experianceRange: Qt.point(0, 2); sound: bottleSmall }
    ModeData {
        id: binsMode
        gameobject: bins
        spawnZone: bins.bagZone
        collectedString: "Search/collectedBins"
        actionString: "Search/actionBins"
    }
    ModeData {
        id: beggingMode
        // About a coin a second, more with charisma: the street feeds, but any work pays better.
        chance: 0.02
        awards: [banknote, handful, copper]
        gameobject: begging
        draggable: begging.trigger
        spawnZone: begging.spawnZone
        pool: begging.pool
        collectedString: "Search/collectedBegging"
        actionString: "Search/actionBegging"
    }
    ModeData {
        id: bottlesMode
        chance: 0.02
        awards: [crate, pair, single]
        gameobject: bottles
        draggable: bottles.trigger
        spawnZone: bottles.spawnZone
        pool: bottles.pool
        collectedString: "Search/collectedBottles"
        actionString: "Search/actionBottles"
    }
    Searching {
        id: searching
        objectName: "searching"
        modesInfo: ({ "Searching": binsMode, "Begging": beggingMode, "CollectingBottle": bottlesMode })
        animator: motion.animator
        uiPlayer: screen.uiPlayer
        collectedTmp: collected
        timeTmp: time
        actionTmp: panel.titleLabel
        collectedAnimation: pulse
        bottleSprites: ["bottle1", "bottle2", "bottle3", "bottle4"]
        inventoryNoSpace: "Search/noSpace"
        trashcanEmpty: "Search/trashcanEmpty"
        searchingScrollRect: bins.scroll
        trashpilePrefab: bins.pilePool
        itemPool: bins.tilePool
        dragHere: bins.dragHere
        searchingClampRect: bins
        onDragStart: pickUp
        onDragEnd: putDown
        trashcanDurability: bin
        trashcanDrawer: binDrawer
        trashcanDrawerColorArray: [Theme.fillBad, Theme.fillWarn, Theme.fillGood]
        pileClickRange: Qt.point(0.18, 0.3)
    }
}
