import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// The jobs: the held contract's visits, days and the work reputation, the go-to-work button, a button
// for every job the character knows (odd jobs work a shift at once, contracts open their paper), and
// the search for more. The game scene puts `job` in its start list.
Item {
    id: screen
    required property UIPlayer uiPlayer
    required property UICharacterComment characterComment
    property SkillCheck skillCheck: null
    readonly property alias job: job
    readonly property alias contract: contract

    function open() { motion.animator.Open() }
    function close() { motion.animator.Close() }

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "jobs.scrim"; onPointerClickEvent: screen.close() }
        Panel {
            id: panel
            objectName: "jobs"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.width - 24, 384)
            height: Math.min(parent.height - 40, 700)
            caption: "Career/jobsTitle"
            color: Theme.green
            onCloseRequested: screen.close()

            Deferred {
                anchors.fill: parent
                sourceComponent: Item {
                    Column {
                        id: top
                        width: parent.width
                        spacing: Theme.gap
                        Column {
                            width: parent.width
                            spacing: 6
                            visible: job.isWorking
                            CareerRing {
                                objectName: "jobs.visits"
                                width: parent.width
                                caption: "Career/visitsRing"
                                text: job.visits + " / " + job.maxVisits
                                amount: job.workProgress
                            }
                            CareerRing {
                                objectName: "jobs.deadline"
                                visible: job.deadlineShown
                                width: parent.width
                                caption: "Career/deadlineRing"
                                text: job.deadline
                                amount: 1 - job.deadlineProgress
                                color: job.deadline <= 1 ? Theme.fillBad : Theme.fillWarn
                            }
                            Row {
                                width: parent.width
                                spacing: Theme.gap
                                TextButton {
                                    objectName: "jobs.goToWork"
                                    width: parent.width * 0.62
                                    caption: "Career/goToWork"
                                    subtitleText: job.activeIncome
                                    color: Theme.green
                                    onPointerDownEvent: goToJob.ShowPreAttributes(true)
                                    onPointerUpEvent: goToJob.ShowPreAttributes(false)
                                    onPointerClickEvent: goToJob.Trigger()
                                }
                                TextButton {
                                    objectName: "jobs.about"
                                    width: parent.width * 0.38 - Theme.gap
                                    caption: "Career/aboutJob"
                                    color: Theme.blue
                                    onPointerClickEvent: contract.jobStart.OpenActiveJob()
                                }
                            }
                        }
                        CareerRing {
                            objectName: "jobs.reputation"
                            width: parent.width
                            caption: "Career/reputationRing"
                            text: job.reputation + " / " + job.maxReputation
                            amount: job.reputationProgress
                            color: Theme.fillGood
                        }
                    }
                    ScrollList {
                        id: list
                        objectName: "jobs.list"
                        anchors.top: top.bottom
                        anchors.topMargin: Theme.gap
                        width: parent.width
                        height: panel.height - panel.headerHeight - 2 * Theme.padding - top.height - search.height - 2 * Theme.gap
                        emptyCaption: "Career/noJobs"
                        model: job.fullJobs.map(function (b) { b.full = true; return b })
                            .concat(job.partJobs.map(function (b) { b.full = false; return b }))
                        delegate: Column {
                            width: list.view.width
                            spacing: 4
                            required property var modelData
                            required property int index
                            readonly property bool heading: index === 0 || (index === job.fullJobs.length && !modelData.full)
                            Label {
                                visible: parent.heading
                                caption: parent.modelData.full ? "Career/fullHeading" : "Career/partHeading"
                                font: Theme.headingFont
                                color: Theme.ink
                            }
                            // A job's label is its work on the first line and its pay and level on the second.
                            readonly property var lines: modelData.label.split("\n")
                            TextButton {
                                objectName: "jobs." + parent.modelData.name
                                width: parent.width
                                text: parent.lines[0]
                                subtitleText: parent.lines.slice(1).join(" ")
                                color: parent.modelData.color
                                // A whole font: setting only the weight would drop the theme's family.
                                label.font: Qt.font({ family: Theme.fontFamily, pixelSize: Theme.buttonSize,
                                                      weight: parent.modelData.bold ? Font.ExtraBold : Font.Bold })
                                onPointerDownEvent: if (!parent.modelData.full) job.PreviewShift(parent.modelData.type, true)
                                onPointerUpEvent: if (!parent.modelData.full) job.PreviewShift(parent.modelData.type, false)
                                onPointerClickEvent: parent.modelData.full ? job.OpenContract(parent.modelData.type)
                                                                           : job.WorkShift(parent.modelData.type)
                            }
                            ProgressBar {
                                objectName: "jobs." + parent.modelData.name + ".fill"
                                width: parent.width
                                height: 8
                                color: Theme.fillWarn
                                fillAmount: parent.modelData.fill
                            }
                        }
                    }
                    TextButton {
                        id: search
                        objectName: "jobs.search"
                        anchors.top: list.bottom
                        anchors.topMargin: Theme.gap
                        width: parent.width
                        text: job.searchText
                        interactable: job.searchInteractable
                        color: Theme.rust
                        onPointerClickEvent: job.AddRandomJob()
                    }
                }
            }
        }
    }
    PanelMotion { id: motion; panel: sheet; card: panel; blocker: scrim }

    ShowMessageTrigger { id: message; characterComment: screen.characterComment }
    OpenConfirmActionTrigger { id: bonusNotice; localizedStringCode: "Career/bonusNotice"; type: ConfirmAction.Ok; color: Theme.green }
    FirebaseAnalyticsSender { id: analytics }
    GameTriggersConstructor { id: goToJob }
    Job {
        id: job
        objectName: "jobs.panel"
        goToJob: goToJob
        uiPlayer: screen.uiPlayer
        analyticsSender: analytics
        jobStart: contract.jobStart
        skillCheck: screen.skillCheck
        finishStudyFirst: ({ "None": "Career/finishSchool", "School": "Career/finishCollege",
                             "College": "Career/finishUniversity", "University": "Career/allFound" })
        jobFoundComment: "Career/found"
        currency: "UI/currency"
        level: "Career/level"
        searchJob: "Career/search"
        income: "Career/income"
        fired: "Career/fired"
        onJobFailed: "Career/failed"
        onMessageEvent: function (text) { message.Trigger(1, text) }
        onReputationConfirmEvent: bonusNotice.Trigger()
    }
    ContractPanel { id: contract; anchors.fill: parent; characterComment: screen.characterComment }
}
