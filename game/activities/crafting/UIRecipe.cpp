/*
 * Fills one recipe row from a recipe and the bag, and decides whether the recipe can be crafted.
 * Initialize sets the name, colour and callback, then leaves the tiles to UpdateItems, which asks
 * IsAvailable about the materials and hands the combined answer to SetCanCraft. UpdateItems
 * touches neither the click nor the name, so it can run again by itself when the bag changes.
 * Disable frees the row for another recipe.
 */
#include "game/activities/crafting/UIRecipe.h"

#include "engine/scene/Label.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/ButtonEventTrigger.h"
#include "game/activities/inventory/UIItem.h"
#include "game/ui/widgets/UITextButton.h"

#include <QMetaEnum>

#include <algorithm>

namespace tamzo::UI {

UIRecipe::UIRecipe(QQuickItem* parent)
    : Widget(parent)
{ }

UIRecipe::~UIRecipe()
{
    // The handler uses _onClick, so the connection ends here, before the members are destroyed;
    // the QObject base would drop it only after that.
    QObject::disconnect(_clickConnection);
}

QString UIRecipe::RecipeName() const
{
    if (!_hasRecipe)
        return {};
    return QString::fromLatin1(QMetaEnum::fromType<RecipeType>().valueToKey(static_cast<int>(_type)));
}

void UIRecipe::Initialize(RecipeType type, const GameData::RecipeSO& recipe, const std::vector<Item>& storage,
    const QColor& color, Engine::Callback<> onClick)
{
    _type = type;
    _hasRecipe = true;
    emit recipeChanged();
    _onClick = std::move(onClick);
    if (const auto* product = _itemsDict->Find(recipe.Item.Type); product != nullptr && _textTmp) {
        // The localized text can split into several parts and the first serves as the name. An
        // empty split clears the label.
        const auto parts = Localization::LocalizationManager::Split(product->Info.Localize());
        _textTmp->SetText(parts.empty() ? QString() : QString::fromStdString(parts.front()));
    }
    if (_craftImage)
        _craftImage->setProperty("color", color);
    UpdateItems(recipe, storage);
    // A row can be initialized again without Disable; a connection left over would run _onClick
    // twice for one click.
    QObject::disconnect(_clickConnection);
    if (_button && _button->EventTrigger)
        _clickConnection = QObject::connect(
            _button->EventTrigger, &ButtonEventTrigger::pointerClickEvent, this, [this] { _onClick(); });
}

bool UIRecipe::IsAvailable(const GameData::ItemContainer& material, const GameData::ItemSO* materialInfo,
    const std::vector<Item>& storage)
{
    // Stacks are not added up: if 4 are needed and the bag holds stacks of 2 and then 5, the
    // answer is false.
    const auto first = std::find_if(storage.begin(), storage.end(),
        [&material](const Item& item) { return item->Type == material.Type; });
    if (first == storage.end() || (*first)->Count.Value() < material.Count)
        return false;
    const float durability = (*first)->Durabilty().Value();
    const bool inRange = durability >= material.Durability.x && durability <= material.Durability.y;
    // For a range of 0.5 to 1, a stack at 0.3 passes only if its item has no durability. Without
    // item info the range still decides.
    return inRange || (materialInfo != nullptr && !materialInfo->HasDurability);
}

void UIRecipe::UpdateItems(const GameData::RecipeSO& recipe, const std::vector<Item>& storage)
{
    // Starts true, so a recipe without materials can be crafted.
    bool canCraft = true;
    _shownMaterials.resize(static_cast<std::size_t>(_uiItems.size()));
    for (qsizetype i = 0; i < _uiItems.size(); ++i) {
        UIItem* tile = _uiItems[i];
        if (tile == nullptr)
            continue;
        const auto index = static_cast<std::size_t>(i);
        if (index >= recipe.Materials.size()) {
            tile->setVisible(false);
            continue;
        }
        const auto& material = recipe.Materials[index];
        const auto* info = _itemsDict->Find(material.Type);
        tile->setVisible(true);
        if (info != nullptr) {
            _shownMaterials[index] = std::make_shared<Gameplay::ItemData>(material.Type, 1.0F, 1);
            tile->Initialize(_shownMaterials[index], *info);
        }
        tile->SetInteractable(false, false);
        // Worked out before it is combined, so a tile gets its own look even when an earlier
        // material has already failed.
        const bool available = IsAvailable(material, info, storage);
        tile->SetInteractableGraphic(available);
        canCraft = canCraft && available;
    }
    // Materials beyond the tiles are not shown but still count.
    for (auto i = static_cast<std::size_t>(_uiItems.size()); i < recipe.Materials.size(); ++i)
        canCraft = canCraft
            && IsAvailable(recipe.Materials[i], _itemsDict->Find(recipe.Materials[i].Type), storage);
    SetCanCraft(canCraft);
}

void UIRecipe::Disable()
{
    // The label and tiles keep their last contents; what is reset is the click, the recipe name
    // and the craft state.
    QObject::disconnect(_clickConnection);
    _onClick.Reset();
    _hasRecipe = false;
    emit recipeChanged();
    SetCanCraft(false);
}

void UIRecipe::SetCanCraft(bool canCraft)
{
    if (_canCraft == canCraft)
        return;
    _canCraft = canCraft;
    emit canCraftChanged();
}

} // namespace tamzo::UI
