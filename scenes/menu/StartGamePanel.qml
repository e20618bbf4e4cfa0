import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.App

// A character to make or to continue: who they are, how hard the streets will be, and the way in. What
// it holds is made when the player first asks to play; until then `startGame` is null.
Sheet {
    id: sheet
    name: "menu.character"
    property var chooseCharacter
    property var cards
    readonly property var startGame: content.item ? content.item.startGame : null
    // Makes what the sheet holds, for the slot list that leads here.
    function make() { content.make() }
    color: Theme.rust
    onCloseRequested: startGame.Close()

    Deferred {
        id: content
        width: parent.width
        sourceComponent: ColumnLayout {
            readonly property alias startGame: startGame
            spacing: Theme.gap

            StartGame {
                id: startGame
                animator: sheet.animator
                charactersInfo: sheet.cards
                inpCharName: name
                inpCharStory: story
                characterInfoTmp: info
                startNewGameTmp: sheet
                playModeTmp: playMode.label
                difficultyTmp: difficulty.label
                seasonTmp: facts.season
                moneyTmp: facts.money
                weather: facts.weather
                characterPortrait: portrait.picture
                deleteCharacter: remove
                randomizeStory: newOnly
                switchModes: [difficulty.back, difficulty.next, playMode.back, playMode.next]
                sliderSetColor: colour
                chooseCharacter: sheet.chooseCharacter
                playModeGradient: playMode.gradient
                difficultyGradient: difficulty.gradient
                colorImage: portrait
                colorDarkerImage: portrait.ring
                characterColors: ["#C2453A", "#E0803A", "#F2B84B", "#8FC16B", "#3F7D55", "#4FA3A5", "#3A6795", "#735699", "#B25C8E"]
                colorsDarker: 0.65
                transitionToGame: CircleTransitionConfigSO { duration: 0.7; onEndHideObject: false }
                difficultyString: "Menu/difficulty"
                charNamesString: ["Names/name0", "Names/name1", "Names/name2", "Names/name3", "Names/name4", "Names/name5", "Names/name6", "Names/name7", "Names/name8"]
                charStorysString: ["Names/story0", "Names/story1", "Names/story2", "Names/story3", "Names/story4", "Names/story5", "Names/story6", "Names/story7", "Names/story8"]
                playModesString: ({ Casual: "Menu/casualMode", Story: "Menu/storyMode" })
                newGameString: "Menu/newGame"
                continueGameString: "Menu/continueGame"
                currencyString: "UI/currency"
                loadingTrigger: UILoadingTrigger {}
            }
            RowLayout {
                spacing: 12
                CharacterSwatch { id: portrait; Layout.preferredWidth: 88; Layout.preferredHeight: 88 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    StoryField { id: name; objectName: "menu.name"; Layout.fillWidth: true; placeholder: "Menu/namePlaceholder"; maximumLength: 32 }
                    StoryField { id: story; objectName: "menu.story"; Layout.fillWidth: true; placeholder: "Menu/storyPlaceholder"; maximumLength: 140; multiline: true }
                }
            }
            Label { id: info; objectName: "menu.startInfo"; Layout.fillWidth: true; plain: true; font: Theme.bodyFont; color: Theme.muted }
            RowLayout {
                id: newOnly
                spacing: Theme.gap
                Slider { id: colour; objectName: "menu.colour"; Layout.fillWidth: true; color: portrait.color; onValueChanged: startGame.OnColorSlider(value) }
                TextButton { id: another; objectName: "menu.randomize"; color: Theme.blue; caption: "Menu/randomize"; implicitWidth: 130; onPointerClickEvent: startGame.RandomizeStory() }
            }
            ChoiceSwitch { id: difficulty; objectName: "menu.difficulty"; Layout.fillWidth: true; onStep: (step) => startGame.SwitchDifficulty(step) }
            ChoiceSwitch { id: playMode; objectName: "menu.playMode"; Layout.fillWidth: true; onStep: (step) => startGame.SwitchPlayMode(step) }
            StartFacts { id: facts; Layout.fillWidth: true }
            TextButton {
                objectName: "menu.start"
                Layout.fillWidth: true
                Layout.topMargin: 4
                color: Theme.green
                caption: startGame.type === StartGame.NewGame ? "Menu/go" : "Menu/carryOn"
                interactable: !startGame.loading
                onPointerClickEvent: startGame.LoadGame()
            }
            TextButton { id: remove; objectName: "menu.delete"; Layout.fillWidth: true; color: Theme.red; caption: "Menu/delete"; onPointerClickEvent: startGame.AskDeleteCharacter() }
        }
    }
}
