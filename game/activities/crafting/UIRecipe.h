#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Inject.h"
#include "engine/scene/Widget.h"
#include "game/model/character/ItemData.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/config/RecipeSO.h"

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace tamzo::Engine {
class Label;
}

namespace tamzo::UI {

class UIItem;
class UITextButton;

/// A recipe's row in the crafting list: the product's name, a tile for each material, dimmed while the
/// bag lacks it, and a button that asks to craft.
class UIRecipe : public Engine::Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("engine/scene/Label.h")
    Q_MOC_INCLUDE("game/activities/inventory/UIItem.h")
    Q_MOC_INCLUDE("game/ui/widgets/UITextButton.h")
    Q_PROPERTY(tamzo::UI::UITextButton* button MEMBER _button REQUIRED)
    /// The material tiles, in order; a recipe shows as many as it has materials.
    Q_PROPERTY(QList<tamzo::UI::UIItem*> uiItems MEMBER _uiItems REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* textTmp MEMBER _textTmp REQUIRED)
    /// What takes the product's rarity colour (its `color`).
    Q_PROPERTY(QQuickItem* craftImage MEMBER _craftImage REQUIRED)
    Q_PROPERTY(bool canCraft READ CanCraft NOTIFY canCraftChanged)
    /// The recipe on show, by name ("" while the row is free).
    Q_PROPERTY(QString recipeName READ RecipeName NOTIFY recipeChanged)

public:
    using Item = std::shared_ptr<Gameplay::ItemData>;
    using RecipeType = GameData::RecipeSO::RecipeType;

    explicit UIRecipe(QQuickItem* parent = nullptr);
    ~UIRecipe() override;

    void Initialize(RecipeType type, const GameData::RecipeSO& recipe, const std::vector<Item>& storage,
        const QColor& color, Engine::Callback<> onClick);
    /// Marks each material as held or not by the bag as it is now.
    void UpdateItems(const GameData::RecipeSO& recipe, const std::vector<Item>& storage);
    void Disable();

    /// Whether the first stack of each material in the bag is big enough and worn within its range.
    [[nodiscard]] static bool IsAvailable(const GameData::ItemContainer& material,
        const GameData::ItemSO* materialInfo, const std::vector<Item>& storage);

    [[nodiscard]] bool CanCraft() const { return _canCraft; }
    [[nodiscard]] QString RecipeName() const;

    Engine::Inject<const GameData::ItemsDictSO> _itemsDict {this, "itemsDict"};

signals:
    void canCraftChanged();
    void recipeChanged();

private:
    void SetCanCraft(bool canCraft);

    Engine::Callback<> _onClick;
    QMetaObject::Connection _clickConnection;
    std::vector<Item> _shownMaterials;
    bool _canCraft = false;
    bool _hasRecipe = false;
    RecipeType _type = RecipeType::Bichroll;
    QPointer<UITextButton> _button;
    QList<UIItem*> _uiItems;
    QPointer<Engine::Label> _textTmp;
    QPointer<QQuickItem> _craftImage;
};

} // namespace tamzo::UI
