import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// The sleep panel: where the character would lie down, how long the sleep lasts and what the place, the
// things worn and the weather make of it, an alarm dial for whoever wears a clock, the way home when the
// street is no place to sleep, and the sleep itself. Holding the sleep button shows on the bars what it
// will do. The game scene puts `provider` and then `sleep` in its start list.
Item {
    id: screen
    anchors.fill: parent
    required property UIPlayer uiPlayer
    required property UICharacterComment characterComment
    // The walk's animation on the way home; without one the character simply arrives.
    property Movement movement: null
    readonly property alias sleep: sleep
    readonly property alias provider: provider

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "sleep.scrim"; onPointerClickEvent: sleep.Close() }
        Panel {
            id: panel
            objectName: "sleep"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            width: Math.min(parent.width - 24, 384)
            caption: "Sleep/title"
            color: Theme.blue
            onCloseRequested: sleep.Close()

            Column {
                width: parent.width
                spacing: 12
                Row {
                    width: parent.width
                    spacing: 12
                    Rectangle {
                        width: 52
                        height: 52
                        radius: Theme.radiusSmall
                        color: Theme.well
                        border.color: Theme.wellEdge
                        border.width: 2
                        Icon { anchors.centerIn: parent; width: 40; height: 40; name: "moon" }
                    }
                    Column {
                        width: parent.width - 64
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Label { width: parent.width; caption: "Sleep/where"; font: Theme.smallFont; color: Theme.muted }
                        Label {
                            id: location
                            objectName: "sleep.location"
                            width: parent.width
                            font: Theme.headingFont
                            color: Theme.ink
                            wrap: false
                            fit: true
                        }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: stats.implicitHeight + 2 * 12
                    radius: Theme.radius
                    color: Theme.well
                    Label {
                        id: stats
                        objectName: "sleep.stats"
                        x: 14
                        y: 12
                        width: parent.width - 28
                        font: Theme.bodyFont
                        color: Theme.ink
                        lineHeight: 1.3
                    }
                }
                Row {
                    width: parent.width
                    spacing: 10
                    TextButton {
                        id: alarmButton
                        objectName: "sleep.alarm"
                        width: sleep.useAlarm ? (parent.width - parent.spacing) / 2 : parent.width
                        caption: "Sleep/alarm"
                        icon: "clock"
                        color: Theme.violet
                        onPointerClickEvent: sleep.TryChooseTime()
                    }
                    TextButton {
                        objectName: "sleep.alarmOff"
                        visible: sleep.useAlarm
                        width: (parent.width - parent.spacing) / 2
                        height: alarmButton.height
                        caption: "Sleep/alarmOff"
                        color: Theme.rust
                        onPointerClickEvent: sleep.DisableAlarm()
                    }
                }
                TextButton {
                    id: homeButton
                    objectName: "sleep.goHome"
                    width: parent.width
                    caption: "Sleep/goHome"
                    subtitle: "Sleep/goHomeHint"
                    icon: "Shelter"
                    iconKind: "destinations"
                    color: Theme.rust
                    onPointerClickEvent: goHome.Trigger()
                }
                TextButton {
                    objectName: "sleep.sleep"
                    width: parent.width
                    caption: "Sleep/sleep"
                    subtitle: "Sleep/sleepHint"
                    icon: "moon"
                    color: Theme.green
                    onPointerDownEvent: sleeping.ShowPreAttributes(true)
                    onPointerUpEvent: sleeping.ShowPreAttributes(false)
                    onPointerClickEvent: sleep.DoSleep()
                }
            }
        }
    }
    PanelMotion { id: motion; panel: sheet; card: panel; blocker: scrim }

    ShowMessageTrigger { id: message; characterComment: screen.characterComment }
    RoundChooserTrigger {
        id: alarm
        // A full turn of the dial is twelve hours, as on a clock's face.
        range: Qt.point(0, 720)
        actionText: "Sleep/alarmTitle"
        format: RoundChooser.Time
        onGoodResult: (minutes) => { if (minutes > 0) sleep.SetSleepTime(minutes) }
    }
    GameTriggersConstructorProvider { id: provider; uiPlayer: screen.uiPlayer; triggers: [sleeping, goHome] }
    GameTriggersConstructor { id: sleeping; objectName: "sleep.sequence" }
    GameTriggersConstructor { id: goHome; objectName: "sleep.goHomeSequence"; GoHomeConstructable { movement: screen.movement } }
    Sleep {
        id: sleep
        objectName: "sleep.panel"
        sleepRestorePerMinute: 0.2
        // A whole night on a good bed mends a little health and lifts the mood.
        sleepPlaceBonusPerMinute: ({ "Health": 0.01, "Happiness": 0.01 })
        sleepItemsBonusPerMinute: ({ "Health": 0.01, "Temperature": 0.01 })
        panelAnimator: motion.animator
        showMessageTrigger: message
        uiPlayer: screen.uiPlayer
        fillAmountColorArray: [Theme.red, Theme.red, Theme.rust, Theme.green, Theme.green]
        sleepTimeColor: Theme.blue
        goHomeButton: homeButton
        locationTmp: location
        statsTmp: stats
        sleepTimeString: "Sleep/time"
        sleepBonusString: "Sleep/placeBonus"
        weatherString: "Sleep/weather"
        itemsBounsString: "Sleep/itemsBonus"
        noAlarm: "Sleep/noAlarm"
        chooseTimeTrigger: alarm
        sleepConstructor: sleeping
    }
}
