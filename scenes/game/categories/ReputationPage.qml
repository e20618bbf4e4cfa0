import QtQuick
import Doorstep
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// Reputation: the city's people and what they ask of the character.
CategoryPage {
    id: page
    title: "Main/reputationTitle"
    subtitle: "Map/youAreAt"
    subtitleArguments: ({ place: page.game.place.destinationText })
    sequences: board.triggers
    starters: [board.machine, board.reputation]

    QuestBoard {
        id: board
        width: parent.width
        quest: page.game.questPanel.quest
        messageTrigger: page.game.message
        damagedEffect: page.game.effects.damaged
        inventory: page.game.bag.inventory
        searching: page.game.streetGames.searching
    }
}
