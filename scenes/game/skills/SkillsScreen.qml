import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation

// The skills panel: the points to spend, the five skills with their points, and each skill's card with
// its final ability. The game scene puts `skills` in its start list.
Item {
    id: screen
    // The coloured edge of the screen that marks a skill's top (the game scene's state effects).
    required property UIVignetteEffect vignette
    readonly property alias skills: skills

    Item {
        id: sheet
        anchors.fill: parent
        visible: false
        Scrim { id: scrim; objectName: "skills.scrim"; onPointerClickEvent: skills.Close() }
        Panel {
            id: panel
            objectName: "skills"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.width - 24, 384)
            caption: "Skills/title"
            color: Theme.violet
            onCloseRequested: skills.Close()
            Column {
                width: parent.width
                spacing: Theme.gap
                Row {
                    spacing: 10
                    Label { caption: "Skills/points"; font: Theme.headingFont; color: Theme.ink; wrap: false }
                    Rectangle {
                        width: Math.max(32, pointsLabel.implicitWidth + 16)
                        height: 28
                        radius: 14
                        color: Theme.fillWarn
                        Label {
                            id: pointsLabel
                            objectName: "skills.points"
                            anchors.centerIn: parent
                            font: Theme.buttonFont
                            color: Theme.ink
                            wrap: false
                        }
                    }
                }
                Label {
                    width: parent.width
                    visible: pointsLabel.text === "0"
                    caption: "Skills/noPoints"
                    font: Theme.smallFont
                    color: Theme.muted
                }
                SkillRow { id: tempering; width: parent.width; skill: "Tempering"; type: 0 }
                SkillRow { id: tenacity; width: parent.width; skill: "Tenacity"; type: 1 }
                SkillRow { id: iq; width: parent.width; skill: "IQ"; type: 2 }
                SkillRow { id: charisma; width: parent.width; skill: "Charisma"; type: 3 }
                SkillRow { id: survival; width: parent.width; skill: "Survival"; type: 4 }
            }
        }
    }
    SkillCard { id: card; anchors.fill: parent; onCloseRequested: skills.Close() }
    OpenConfirmActionTrigger { id: maxLevel; localizedStringCode: "Skills/SurvivalMax"; type: ConfirmAction.Ok; color: Theme.violet }
    FirebaseAnalyticsSender { id: analytics }
    PanelMotion { id: sheetMotion; panel: sheet; card: panel; blocker: scrim }
    PanelMotion { id: cardMotion; panel: card.sheet; card: card.card }
    Skills {
        id: skills
        objectName: "skills.panel"
        skillsAnimator: sheetMotion.animator
        infoAnimator: cardMotion.animator
        infoBlur: card.blur
        skillPointsTmp: pointsLabel
        skills: ({ "Tempering": tempering.uiSkill, "Tenacity": tenacity.uiSkill, "IQ": iq.uiSkill,
                   "Charisma": charisma.uiSkill, "Survival": survival.uiSkill })
        skillFill: card.fill
        skillNameTmp: card.nameLabel
        skillProgressTmp: card.progressLabel
        descriptionTmp: card.descriptionLabel
        ultNameTmp: card.ultNameLabel
        ultDescriptionTmp: card.ultDescriptionLabel
        confirmActionMaxLevel: maxLevel
        skillToColor: [card.header, card.badge]
        vignetteEffect: screen.vignette
        analyticsSender: analytics
    }
}
