#pragma once

#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/config/RarityDictSO.h"
#include "game/model/config/RecipesDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/ui/widgets/ScrollPanelBase.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <tsl/ordered_map.h>

#include <memory>
#include <vector>

namespace tamzo::Analytics {
class FirebaseAnalyticsSender;
}
namespace tamzo::Audio {
class SoundPlayer;
}
namespace tamzo::UI {
class UIRecipe;
}

namespace tamzo::Gameplay {

class ItemResult;
class OpenConfirmActionTrigger;
class ShowMessageTrigger;
class SkillCheck;

/// The crafting list: every recipe the character knows, the commonest product first, each material
/// marked as held or not. A confirmed craft plays the timing dial, whose arc widens with IQ and narrows
/// with the recipe's difficulty; the materials are spent either way and the product comes only on a hit.
class Craft : public ScrollPanelBase, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_MOC_INCLUDE("game/activities/crafting/ItemResult.h")
    Q_MOC_INCLUDE("game/simulation/actions/triggers/OpenConfirmActionTrigger.h")
    Q_MOC_INCLUDE("game/simulation/actions/triggers/ShowMessageTrigger.h")
    Q_MOC_INCLUDE("game/simulation/character/SkillCheck.h")
    Q_MOC_INCLUDE("game/ui/analytics/FirebaseAnalyticsSender.h")
    Q_MOC_INCLUDE("game/ui/audio/SoundPlayer.h")
    Q_PROPERTY(tamzo::Gameplay::ShowMessageTrigger* messageTrigger MEMBER _messageTrigger REQUIRED)
    /// "Table/key" references of the refusals.
    Q_PROPERTY(QString notEnoughMaterials MEMBER _notEnoughMaterials REQUIRED)
    Q_PROPERTY(QString noFreeSpace MEMBER _noFreeSpace REQUIRED)
    /// [0] a material the bag holds, [1] one it does not.
    Q_PROPERTY(QList<QColor> hasItemArray MEMBER _hasItemArray REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::SkillCheck* skillCheck MEMBER _skillCheck REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::ItemResult* itemResult MEMBER _itemResult REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* soundPlayer MEMBER _soundPlayer REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::OpenConfirmActionTrigger* openConfirmActionTrigger MEMBER
            _openConfirmActionTrigger REQUIRED)
    Q_PROPERTY(tamzo::Analytics::FirebaseAnalyticsSender* analyticsSender MEMBER _analyticsSender REQUIRED)
    /// What the panel's line of text says while the list shows, a "Table/key" reference.
    Q_PROPERTY(QString hint MEMBER _hint)

public:
    using RecipeType = GameData::RecipeSO::RecipeType;
    using Item = std::shared_ptr<ItemData>;

    /// How much each point of IQ widens the arc.
    static constexpr float IQ_RADIUS = 0.02F;
    static constexpr float CRAFT_SECONDS = 1.0F;
    static constexpr int SUCCESS_EXPERIANCE = 25;
    static constexpr int FAILURE_EXPERIANCE = 5;

    explicit Craft(QObject* parent = nullptr);
    ~Craft() override;

    void Initialize() override;
    /// The list has no sort switch; these report a scene that asks for one.
    void SetSortDefault() override;
    void SetSort(int sort) override;
    void SwitchSort() override;

    /// A row's tap: asks whether to craft, the product and the materials in colour.
    Q_INVOKABLE void OpenConfirmAction(tamzo::GameData::RecipeSO::RecipeType type);
    /// The question's yes.
    Q_INVOKABLE void TryCraftItem();
    /// The timing dial's answer.
    void OnCraft(RecipeType type, bool success);

    /// The arc of the timing dial for a recipe, before the dial's own limits.
    [[nodiscard]] float Radius(const GameData::RecipeSO& recipe) const;
    /// Whether the product finds room in the bag once the materials are spent.
    [[nodiscard]] static bool ProductFits(
        const std::vector<Item>& storage, const GameData::RecipeSO& recipe, const GameData::ItemSO& product);
    /// The confirmation's texts: the product's name and the list of materials, in the game's colour tags.
    [[nodiscard]] QString ItemArgument(const GameData::RecipeSO& recipe) const;
    [[nodiscard]] QString MaterialsArgument(const GameData::RecipeSO& recipe) const;
    /// The question's header, of the product's own hue: deep under a light rarity colour, pale under a dark
    /// one, so the product's name in that colour reads on it at 4.5:1 or more.
    [[nodiscard]] static QColor HeaderColor(const QColor& rarity);
    /// Relative luminance and contrast ratio as the accessibility guidelines define them.
    [[nodiscard]] static double Luminance(const QColor& color);
    [[nodiscard]] static double Contrast(const QColor& a, const QColor& b);

    [[nodiscard]] const tsl::ordered_map<RecipeType, QPointer<UI::UIRecipe>>& Rows() const
    {
        return _uiRecipes;
    }

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<const GameData::ItemsDictSO> _itemsDictSO {this, "itemsDictSO"};
    Engine::Inject<const GameData::RarityDictSO> _raritysDictSO {this, "raritysDictSO"};
    Engine::Inject<const GameData::RecipesDictSO> _recipesDictSO {this, "recipesDictSO"};

protected:
    void OnOpen() override;

private:
    [[nodiscard]] Player& GetPlayer() const { return *_save->Player; }
    [[nodiscard]] const GameData::RecipeSO* FindRecipe(RecipeType type) const;
    [[nodiscard]] QColor RarityColor(GameData::ItemSO::ItemType type) const;
    [[nodiscard]] int Rarity(const GameData::RecipeSO& recipe) const;
    /// A row for every recipe known, the commonest product first.
    void MakeRows();
    void InitializeRecipe(RecipeType type);
    void RemoveRecipe(RecipeType type);
    void UpdateRows();

    tsl::ordered_map<RecipeType, QPointer<UI::UIRecipe>> _uiRecipes;
    bool _rowsMade = false;
    RecipeType _recipe = RecipeType::Bichroll;
    QPointer<ShowMessageTrigger> _messageTrigger;
    QString _notEnoughMaterials;
    QString _noFreeSpace;
    QString _hint;
    QList<QColor> _hasItemArray;
    QPointer<SkillCheck> _skillCheck;
    QPointer<ItemResult> _itemResult;
    QPointer<Audio::SoundPlayer> _soundPlayer;
    QPointer<OpenConfirmActionTrigger> _openConfirmActionTrigger;
    QPointer<Analytics::FirebaseAnalyticsSender> _analyticsSender;
};

} // namespace tamzo::Gameplay
