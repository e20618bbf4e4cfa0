/*
 * Fills a pausing panel with one item's texts, price and buttons, and carries out use, sale and
 * removal of that item. Opening stores the item in _item and runs UpdateInfo, which writes the
 * main view; SwitchAdditionalInfo flips between that view and the details built by
 * ShowItemAdditionalInfo. ItemSO looks up the asset for _item, and its null answer stops the
 * methods that need one. _canPerformActions governs both which buttons show and whether the
 * actions run, so it is set before the view is filled. A completed action ends in Close, which
 * releases the pause.
 */
#include "game/activities/inventory/ItemInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/activities/inventory/CharacterInventory.h"
#include "game/activities/inventory/UIItem.h"
#include "game/model/character/Saturating.h"
#include "game/ui/audio/SoundPlayer.h"
#include "game/ui/effects/FadeTransition.h"
#include "game/ui/effects/FadeTransitionConfigSO.h"
#include "game/ui/services/CenterText.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/services/PausingPanel.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/UITextButton.h"

#include <QMetaEnum>

#include <algorithm>

namespace tamzo::Gameplay {

namespace {
using Localization::LocalizationManager;
using ActionType = GameData::ItemSO::ActionType;
using CategoryType = GameData::ItemSO::CategoryType;
using ReputationType = GameData::ReputationSO::ReputationType;
using Skill = GameData::SkillSO::Skill;

/// Below this wear an item fetches nothing.
constexpr float SELLABLE_DURABILITY = 0.3F;

std::string Text(const QString& reference)
{
    return LocalizationManager::GetString(reference.toStdString());
}

/// Takes the trailing `tail` off `text` when it ends so.
void TrimEnd(std::string& text, std::string_view tail)
{
    // The size is compared first because the subtraction is unsigned and would wrap for a text
    // shorter than the tail.
    if (text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
        text.erase(text.size() - tail.size());
}
} // namespace

ItemInfo::ItemInfo(QObject* parent)
    : Behaviour(parent)
{ }

ItemInfo::~ItemInfo() = default;

// Null when there is no item, no dictionary or no entry for the type. A non-null answer therefore
// also proves that _item is set, and callers dereference it on that ground.
const GameData::ItemSO* ItemInfo::ItemSO() const
{
    if (_item == nullptr || !_itemsSO)
        return nullptr;
    return _itemsSO->Find(_item->Type);
}

// The price is a share of the asset's sell price, rounded to the nearest whole number with halves
// going to the even one. Durability is the usual share: 0.5 of a sell price of 25 is 12.5, which
// gives 12. At a durability of exactly SELLABLE_DURABILITY the price is already 0.
int ItemInfo::ItemPrice() const
{
    const auto* itemSO = ItemSO();
    if (itemSO == nullptr || !_save || _item->Durabilty().Value() <= SELLABLE_DURABILITY)
        return 0;
    auto& player = *_save->Player;
    float share = _item->Durabilty().Value();
    // With Charisma at its maximum, General reputation replaces durability as the share: 150 of a
    // maximum of 200 gives 0.75, so a sell price of 40 yields 30 however worn the item is,
    // provided it passed the durability test above. A missing entry or a maximum of 0 leaves
    // durability as the share.
    if (player.Leveling->IsMax(Skill::Charisma) && _reputationsDictSO) {
        const auto reputation = player.Reputations.find(ReputationType::General);
        const auto config = _reputationsDictSO->Reputations.find(ReputationType::General);
        if (reputation != player.Reputations.end() && config != _reputationsDictSO->Reputations.end()
            && config->second.Max != 0)
            share = static_cast<float>(reputation->second->Value().Value())
                / static_cast<float>(config->second.Max);
    }
    return static_cast<int>(Engine::RoundToEven(share * static_cast<float>(itemSO->SellPrice())));
}

QString ItemInfo::ItemNameStr() const
{
    const auto* itemSO = ItemSO();
    if (itemSO == nullptr)
        return {};
    // The localized text splits into the name at part 0 and the description at part 1, which
    // UpdateInfo shows.
    const auto parts = LocalizationManager::GetStringsBySpliting(itemSO->Info.ToText());
    return parts.empty() ? QString() : QString::fromStdString(parts[0]);
}

QString ItemInfo::ItemPriceStr() const
{
    return QString::number(ItemPrice()) + u' ' + QString::fromStdString(Text(_currencyAbbreviated));
}

void ItemInfo::Open(const Item& item, bool canPerformActions)
{
    // Set before opening because UpdateInfo reads it to show or hide the buttons. The value stays
    // for later calls of the overloads that do not pass it.
    _canPerformActions = canPerformActions;
    Open(item);
}

void ItemInfo::Open(const Item& item)
{
    if (item == nullptr)
        return;
    _item = item;
    // Opening another item while the panel is up swaps the contents without taking a second pause,
    // which the single release in Close could not match.
    if (!_isOpen) {
        UI::OpenPausing(_panelAnimator, _timeHandler.get());
        _isOpen = true;
    }
    UpdateInfo();
}

void ItemInfo::Open()
{
    // Close leaves _item in place, so this shows the last item again; before the first one it does
    // nothing.
    Open(_item);
}

void ItemInfo::Close()
{
    // One pause while open: a second close must not take another panel's.
    if (!_isOpen)
        return;
    _isOpen = false;
    UI::ClosePausing(_panelAnimator, _timeHandler.get(), *this);
    emit changed();
}

void ItemInfo::SwitchAdditionalInfo()
{
    // UpdateInfo clears the flag and ShowItemAdditionalInfo sets it, so repeated calls alternate
    // between the two views.
    if (_isAdditionalInfoActive)
        UpdateInfo();
    else
        ShowItemAdditionalInfo();
}

void ItemInfo::UseItem()
{
    const auto* itemSO = ItemSO();
    if (itemSO == nullptr || !_canPerformActions)
        return;
    // The copy keeps the item alive for the whole action, even if the action leads back to this
    // panel and changes _item.
    const Item item = _item;
    if (_inventory)
        _inventory->PerformAction(itemSO->Action, item);
    Close();
}

void ItemInfo::SellItem()
{
    const auto* itemSO = ItemSO();
    // The button shows only for what may be sold; a call from elsewhere is held to the same rule.
    if (itemSO == nullptr || !_canPerformActions || !itemSO->CanBeSold()
        || ItemPrice() < GameData::ItemSO::MINIMUM_SELL_PRICE)
        return;
    auto& money = _save->Player->Money;
    money.Set(Saturating::Add(money.Value(), ItemPrice()));
    // The two transitions are chained: the second starts from the callback of the first. The
    // callback tests _fadeTransition again because the object may be gone by then.
    if (_fadeTransition && _blinkSold.size() >= 2) {
        auto* back = _blinkSold[1];
        _fadeTransition->PlayTransition(_blinkSold[0],
            Engine::Callback<>(this,
                [this, back] {
                    if (_fadeTransition)
                        _fadeTransition->PlayTransition(back, false);
                }),
            false);
    }
    if (_centerText)
        _centerText->Play(
            UI::CenterText::AnimationType::ScaleJump, QString::fromStdString(Text(_itemSoldString)), false);
    if (_itemSoldSound)
        _itemSoldSound->Play();
    // Removal comes last because ItemPrice above still needs the item, and it also closes the
    // panel.
    RemoveItem();
}

void ItemInfo::RemoveItem()
{
    if (_item != nullptr && _canPerformActions)
        _save->Player->Inventory->RemoveItemAsSingle(_item);
    // The panel closes even when nothing was removed, as happens without permission to act.
    Close();
}

// Needs a non-null _item: an empty cloth slot reads as null and would otherwise match. Clothes are
// compared by pointer, so wearing another item of the same type does not count as using this one.
bool ItemInfo::IsInUse(const GameData::ItemSO& itemSO) const
{
    const auto& inventory = *_save->Player->Inventory;
    if (inventory.Accessories.Contains(_item))
        return true;
    const auto slot = CharacterInventory::ClothsActions().find(itemSO.Action);
    return slot != CharacterInventory::ClothsActions().end()
        && inventory.Clothes.TryGet(slot->second).value_or(nullptr) == _item;
}

// Captions are keyed by the enumerator's name, so renaming an ActionType value also means renaming
// its key in _itemActionsText. A value without a name or a caption is logged and gives an empty
// text.
std::string ItemInfo::ActionCaption(ActionType action) const
{
    const char* name = QMetaEnum::fromType<ActionType>().valueToKey(static_cast<int>(action));
    const auto found
        = name != nullptr ? _itemActionsText.find(QString::fromLatin1(name)) : _itemActionsText.end();
    if (found == _itemActionsText.end()) {
        Engine::Log::Error(
            std::string("ItemInfo: no caption for the action ") + (name != nullptr ? name : "?"));
        return {};
    }
    return Text(found.value().toString());
}

void ItemInfo::SetDescription(const std::string& text, int colorIndex)
{
    if (!_itemDescriptionTmp)
        return;
    _itemDescriptionTmp->SetPlain(false);
    _itemDescriptionTmp->SetText(QString::fromStdString(text));
    // Index 0 is the colour of the description and 1 that of the details; if the list is too
    // short, the label keeps its present colour.
    if (colorIndex < _additionalInfoColors.size())
        _itemDescriptionTmp->SetColor(_additionalInfoColors[colorIndex]);
}

void ItemInfo::UpdateInfo()
{
    const auto* itemSO = ItemSO();
    if (itemSO == nullptr) {
        Engine::Log::Error("ItemInfo: no item asset to show");
        return;
    }
    _isAdditionalInfoActive = false;
    const auto parts = LocalizationManager::GetStringsBySpliting(itemSO->Info.ToText());
    const auto& inventory = *_save->Player->Inventory;

    // One equipped accessory with the ItemsAdditionalInfo unlock is enough to show the details
    // control. Worn clothes are not looked at.
    bool unlocked = false;
    for (const auto& accessory : inventory.Accessories) {
        const auto* accessorySO = _itemsSO->Find(accessory->Type);
        if (accessorySO != nullptr
            && std::ranges::find(
                   accessorySO->Unlockables, GameData::ItemSO::UnlockableType::ItemsAdditionalInfo)
                != accessorySO->Unlockables.end())
            unlocked = true;
    }
    if (_infoGO)
        _infoGO->setVisible(unlocked);

    UI::SetText(_priceTmp, ItemPriceStr());
    if (_raritysDictSO) {
        if (const auto rarity = _raritysDictSO->Raritys.find(itemSO->Rariry);
            rarity != _raritysDictSO->Raritys.end()) {
            const QColor color = Addons::Extensions::ToQColor(rarity->second.Color);
            UI::SetText(_rarityTmp, LocalizationManager::GetString(rarity->second.Name.ToText()));
            if (_rarityTmp)
                _rarityTmp->SetColor(color);
            if (_rarityImg)
                _rarityImg->setProperty("color", color);
        }
    }
    if (_uiItem) {
        _uiItem->Initialize(_item, *itemSO);
        _uiItem->SetInteractable(true, true);
    }
    // An item without a second part gets an empty text, which clears the description of the item
    // shown before.
    SetDescription(parts.size() > 1 ? parts[1] : std::string(), 0);
    if (_categorysDictSO) {
        if (const auto category = _categorysDictSO->Categorys.find(itemSO->Category);
            category != _categorysDictSO->Categorys.end())
            UI::SetText(_itemCategoryTmp, LocalizationManager::GetString(category->second.Name.ToText()));
    }

    // Setting the visibility here also brings back the trash and sell buttons that the details
    // view hides for clothes.
    if (_trashGO)
        _trashGO->setVisible(_canPerformActions && itemSO->CanTrash);
    // The same conditions as in SellItem; the two must change together, or the button would show
    // for a sale that is then refused.
    if (_sellGO)
        _sellGO->setVisible(
            _canPerformActions && itemSO->CanBeSold() && ItemPrice() >= GameData::ItemSO::MINIMUM_SELL_PRICE);
    const bool usable = _canPerformActions && itemSO->Action != ActionType::NoAction;
    if (_useItemButton) {
        if (_useItemButton->EventTrigger)
            _useItemButton->EventTrigger->setVisible(usable);
        // An item in use offers the take-off caption in place of its action's own, though UseItem
        // sends the same action in both cases.
        if (usable && _useItemButton->TextTmp)
            _useItemButton->TextTmp->SetText(
                QString::fromStdString(IsInUse(*itemSO) ? Text(_unwear) : ActionCaption(itemSO->Action)));
    }
    emit changed();
}

void ItemInfo::ShowItemAdditionalInfo()
{
    const auto* itemSO = ItemSO();
    if (itemSO == nullptr)
        return;
    _isAdditionalInfoActive = true;
    const std::string nl = "\n";
    std::string text;
    const auto& info = *_itemsInfoSO;

    if (itemSO->Category == CategoryType::Cloth) {
        const auto slot = CharacterInventory::ClothsActions().find(itemSO->Action);
        for (const auto& [attribute, value] : itemSO->Attributes) {
            // Temperature is worded for the slot that the garment covers, so it needs a slot found
            // from the action; other attributes use the general wording.
            if (attribute == GameData::AttributeKeys::AttributeType::Temperature
                && slot != CharacterInventory::ClothsActions().end())
                text += info.GetClothAttribute(attribute, slot->second, value);
            else
                text += info.GetAttribute(attribute, value);
        }
        if (_trashGO)
            _trashGO->setVisible(false);
        if (_sellGO)
            _sellGO->setVisible(false);
    }
    if (itemSO->HasDurability) {
        // Rounds to whole tens, with halves going to the even ten: 127 becomes 130, while 125
        // gives 12.5, then 12, and shows as 120.
        const int minutes = static_cast<int>(
            Engine::RoundToEven(static_cast<double>(itemSO->MaxDurability()) / 10.0) * 10.0);
        text += Text(_durabilityLocalized) + ": " + std::to_string(minutes) + ";" + nl;
    }
    if (!itemSO->Reputation.empty()) {
        const auto names
            = LocalizationManager::GetStringsBySpliting(_reputationBonusWithLocalized.toStdString());
        text += Text(_reputationBonusLocalized) + ": ";
        for (const auto& [reputation, value] : itemSO->Reputation) {
            // The enumerator's number picks the name, so the parts of the localized text must
            // stand in the order of ReputationType. A number past the end gives an empty name but
            // still prints the bonus.
            const auto index = static_cast<std::size_t>(reputation);
            text += (index < names.size() ? names[index] : std::string()) + " +"
                + Addons::Extensions::FormatNumber(value) + ", ";
        }
        TrimEnd(text, ", ");
        text += ";" + nl;
    }
    // A missing dictionary or entry gives an empty name, and the level and duration are still
    // printed after it.
    const auto effectName = [this](GameData::PlayerEffectSO::EffectType type) {
        if (!_effectsSO)
            return std::string();
        const auto found = _effectsSO->Effects.find(type);
        return found == _effectsSO->Effects.end()
            ? std::string()
            : LocalizationManager::GetString(found->second.Name.ToText());
    };
    const std::string level = Text(_levelAbbreviatedLocalized);
    if (!itemSO->OnUse.EffectsToAdd.empty()) {
        const auto words = _localizedTimeSO->Time();
        text += Text(_addsEffectLocalized) + ": ";
        for (const auto& [type, effect] : itemSO->OnUse.EffectsToAdd) {
            text += effectName(type) + " (" + Addons::Extensions::GetRomanNumber(effect.Level) + " " + level
                + ", "
                + Addons::Extensions::FormatAsTime(
                    effect.Duration, std::vector<std::string>(words.begin(), words.end()))
                + "), ";
        }
        // Takes off the separator left by the last effect, so that the line ends in a semicolon
        // alone.
        TrimEnd(text, ", ");
        text += ";" + nl;
    }
    if (!itemSO->OnUse.EffectsToRemove.empty()) {
        text += Text(_clearsEffectLocalized) + ": ";
        for (const auto& [type, levels] : itemSO->OnUse.EffectsToRemove)
            text
                += effectName(type) + " (" + Addons::Extensions::GetRomanNumber(levels) + " " + level + "), ";
        TrimEnd(text, ", ");
        text += ";" + nl;
    }
    // The test for more than zero also guards the division. A loss of 0.25 per use gives 4 uses,
    // and 0.3 gives 3.33, shown as 3.
    if ((itemSO->Category == CategoryType::Item || itemSO->Category == CategoryType::Material)
        && itemSO->OnUse.MinusDurability > 0.0F) {
        const int uses = static_cast<int>(Engine::RoundToEven(1.0F / itemSO->OnUse.MinusDurability));
        text += Text(_usesLocalized) + ": " + std::to_string(uses) + ";" + nl;
    }
    if (!itemSO->AdditionalInfo.empty()) {
        for (const auto type : itemSO->AdditionalInfo) {
            const auto found = info.InfoLocalized.find(type);
            if (found != info.InfoLocalized.end())
                text += LocalizationManager::GetString(found->second.ToText()) + ";" + nl;
        }
        TrimEnd(text, ";" + nl);
    }
    if (!itemSO->Modificators.empty()) {
        bool any = false;
        for (const auto& [type, modificator] : itemSO->Modificators) {
            const auto caption = info.ModificatorLocalized.find(type);
            // A modifier without a caption is left out, and any stays false if none has one, so
            // that the trim below does not cut the end of an earlier line.
            if (caption == info.ModificatorLocalized.end())
                continue;
            text += caption->second.GetString(modificator.Value);
            if (!modificator.IsStackable)
                text += " (" + Text(_notStackable) + ")";
            text += ";" + nl;
            any = true;
        }
        if (any)
            TrimEnd(text, ";" + nl);
    }
    // Reached with an empty text when no section above had anything to print.
    if (text.empty())
        text = Text(_itemNotDefined);
    SetDescription(text, 1);
    emit changed();
}

} // namespace tamzo::Gameplay
