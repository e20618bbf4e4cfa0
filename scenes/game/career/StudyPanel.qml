import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// Study: the education the character holds, the courses to enrol in while none runs, and during a
// course the day's actions with their progress. A course's result comes as a dialog, and its end as a
// letter to sign. The game scene puts `machine` and `study` in its start list, in that order.
Item {
    id: screen
    required property UIPlayer uiPlayer
    required property UICharacterComment characterComment
    readonly property alias machine: machine
    readonly property alias study: study
    readonly property alias runners: provider
    readonly property var levels: ["School", "College", "University"]
    readonly property var actionNames: ["GoToStudy", "PrepareForIntermediateWork", "PrepareForLastExam", "GoToExam"]
    readonly property var ringNames: ["General", "Visits", "Skips", "IntermediateWork"]

    function open() { motion.animator.Open() }
    function close() { motion.animator.Close() }

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "study.scrim"; onPointerClickEvent: screen.close() }
        Panel {
            id: panel
            objectName: "study"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.width - 24, 384)
            caption: "Career/studyTitle"
            color: Theme.blue
            onCloseRequested: screen.close()
            Deferred {
                width: parent.width
                sourceComponent: Column {
                    width: parent.width
                    spacing: Theme.gap
                    Rectangle {
                        width: parent.width
                        height: 52
                        radius: Theme.radiusSmall
                        color: study.educationColor
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 12
                            width: parent.width - 24
                            Label { caption: "Career/education"; font: Theme.captionFont; color: Theme.muted }
                            Label { objectName: "study.education"; width: parent.width; text: study.educationName; font: Theme.headingFont; color: Theme.ink }
                        }
                    }
                    Repeater {
                        model: screen.ringNames
                        CareerRing {
                            required property string modelData
                            readonly property var ring: machine.progresses[modelData] || ({})
                            objectName: "study.ring." + modelData
                            visible: ring.visible === true
                            width: parent.width
                            text: ring.caption || ""
                            amount: ring.amount || 0
                            color: modelData === "Skips" ? Theme.fillBad : modelData === "IntermediateWork" ? Theme.fillWarn : Theme.fillGood
                        }
                    }
                    Repeater {
                        model: screen.levels
                        TextButton {
                            required property string modelData
                            required property int index
                            readonly property var view: machine.enrollButtons[modelData] || ({})
                            objectName: "study.enroll." + modelData
                            visible: view.visible === true
                            width: parent.width
                            text: view.label || ""
                            interactable: view.interactable === true
                            color: Theme.blue
                            onPointerClickEvent: enrolment.studyStart.Open(index + 1)
                        }
                    }
                    Repeater {
                        model: screen.actionNames
                        TextButton {
                            required property string modelData
                            readonly property var view: machine.actions[modelData] || ({})
                            readonly property GameTriggersConstructor runner: ({ "GoToStudy": attend, "PrepareForIntermediateWork": prepareTest,
                                "PrepareForLastExam": prepareExam, "GoToExam": exam })[modelData]
                            objectName: "study.action." + modelData
                            visible: view.visible === true
                            width: parent.width
                            text: view.label || ""
                            interactable: view.interactable === true
                            color: modelData === "GoToExam" ? Theme.rust : Theme.green
                            onPointerDownEvent: runner.ShowPreAttributes(true)
                            onPointerUpEvent: runner.ShowPreAttributes(false)
                            onPointerClickEvent: runner.Trigger()
                        }
                    }
                }
            }
        }
    }
    PanelMotion { id: motion; panel: sheet; card: panel; blocker: scrim }

    ShowMessageTrigger { id: message; characterComment: screen.characterComment }
    FirebaseAnalyticsSender { id: analytics }
    GameTriggersConstructor { id: attend }
    GameTriggersConstructor { id: prepareTest }
    GameTriggersConstructor { id: prepareExam }
    GameTriggersConstructor { id: exam }
    GameTriggersConstructor { id: retake }
    GameTriggersConstructorProvider { id: provider; uiPlayer: screen.uiPlayer; triggers: [attend, prepareTest, prepareExam, exam, retake] }
    OpenConfirmActionTrigger { id: good; localizedStringCode: "Study/over"; type: ConfirmAction.Ok; color: Theme.green; onAnswerYesEvent: study.ShowDeduction() }
    OpenConfirmActionTrigger { id: bad; localizedStringCode: "Study/over"; type: ConfirmAction.Ok; color: Theme.red; onAnswerYesEvent: study.ShowDeduction() }
    StudyMachine {
        id: machine
        objectName: "study.machine"
        showMessage: message
        actionButtons: ({ "GoToStudy": attend, "PrepareForIntermediateWork": prepareTest, "PrepareForLastExam": prepareExam,
                          "GoToExam": exam, "GoToExamRetake": retake })
        studyWillBeTomorrow: "Career/studyWillBeTomorrow"
        skips: "Career/skips"
        daysAbbreviation: "Career/daysAbbreviation"
    }
    Study {
        id: study
        objectName: "study.panel"
        machine: machine
        expelled: letter.expelled
        examGoodConfirm: good
        examBadConfirm: bad
        analyticsSender: analytics
        expelledDescriptions: ({ "Release": "Career/letterRelease", "Debt": "Career/letterDebt", "Skips": "Career/letterSkips",
                                 "IntermediateWorkFailed": "Career/letterIntermediate" })
    }
    EnrolmentPanel { id: enrolment; anchors.fill: parent }
    LetterPanel { id: letter; anchors.fill: parent }
}
