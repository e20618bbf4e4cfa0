import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// Crafting in the shared list panel: every known recipe, the commonest product first. The game scene
// puts `craft` in its start list and opens it with `craft.Open()` (the Craft button).
Item {
    id: screen
    required property ScrollPanel list
    required property SkillCheck skillCheck
    required property ItemResult itemResult
    required property UICharacterComment characterComment
    readonly property alias craft: craft

    Component { id: rowTemplate; RecipeRow {} }
    ObjectPool { id: rows; prefab: rowTemplate }
    SoundPlayer { id: work }
    ShowMessageTrigger { id: messages; characterComment: screen.characterComment }
    FirebaseAnalyticsSender { id: analytics }
    OpenConfirmActionTrigger {
        id: confirm
        // Its header takes the product's rarity: the craft sets it for each question.
        localizedStringCode: "Trade/craftConfirm"
        onAnswerYesEvent: craft.TryCraftItem()
    }
    Craft {
        id: craft
        objectName: "craft.panel"
        type: ScrollPanelController.Craft
        controller: screen.list.controller
        pool: rows
        scrollPanelConfig: "Craft"
        hint: "Trade/craftHint"
        messageTrigger: messages
        notEnoughMaterials: "Trade/notEnoughMaterials"
        noFreeSpace: "Trade/noFreeSpace"
        hasItemArray: [Theme.green, Theme.red]
        skillCheck: screen.skillCheck
        itemResult: screen.itemResult
        soundPlayer: work
        openConfirmActionTrigger: confirm
        analyticsSender: analytics
    }
}
