import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Activities

// The enrolment of a course: its name in its colour, three cards of what to expect, and the button
// that enrols, or says what to finish first.
Item {
    id: screen
    readonly property alias studyStart: studyStart

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "enrol.scrim"; onPointerClickEvent: studyStart.Close() }
        Panel {
            id: panel
            objectName: "enrol"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.width - 24, 384)
            text: studyStart.studyName
            color: Qt.darker(studyStart.headerColor, 1.6)
            onCloseRequested: studyStart.Close()
            Column {
                width: parent.width
                spacing: Theme.gap
                TipCard { id: tip0; objectName: "enrol.tip0"; width: parent.width }
                TipCard { id: tip1; objectName: "enrol.tip1"; width: parent.width }
                TipCard { id: tip2; objectName: "enrol.tip2"; width: parent.width }
                TextButton {
                    objectName: "enrol.start"
                    width: parent.width
                    text: studyStart.startText
                    interactable: studyStart.startInteractable
                    color: Theme.green
                    onPointerClickEvent: { studyStart.Enroll(); studyStart.Close() }
                }
            }
        }
    }
    PanelMotion { id: motion; panel: sheet; card: panel; blocker: scrim }
    FirebaseAnalyticsSender { id: analytics }
    StudyStart {
        id: studyStart
        objectName: "enrol.panel"
        panelAnimator: motion.animator
        analyticsSender: analytics
        tips: [tip0.tip, tip1.tip, tip2.tip]
        startStudy: "Career/startStudy"
        writesToUnlock: ({ "School": "School", "College": "College", "University": "University" })
    }
}
