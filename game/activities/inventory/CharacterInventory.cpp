/*
 * Runs the character's bag: shows the item lists behind Inventory() as draggable tiles, grants and
 * withdraws what worn items give, and answers clicks, drops and passing time. The lists lead:
 * their events reach OnAdded and OnRemoved, which make or return tiles and switch effects, while
 * LayoutTiles brings existing tiles back in line with the lists. Moves and swaps set
 * _ignoreUiItemsCollectionChanged, so a tile survives the trip between lists while effects still
 * follow the events. Initialize has to run first, because it subscribes and builds the first
 * tiles. Two members steer the rest: _holdsPause marks the bag as open, and _itemBeingDragged
 * names the tile that layout must leave alone.
 */
#include "game/activities/inventory/CharacterInventory.h"

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/RectTransform.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/ScrollSnap.h"
#include "game/activities/inventory/ItemInfo.h"
#include "game/activities/inventory/UIItem.h"
#include "game/activities/phone/DidAdorirMachine.h"
#include "game/simulation/actions/triggers/ChangeNameAndDestintyTrigger.h"
#include "game/simulation/actions/triggers/ShowMessageTrigger.h"
#include "game/simulation/world/WeatherSystem.h"
#include "game/ui/audio/AudioLibrary.h"
#include "game/ui/hud/UIPlayer.h"
#include "game/ui/pointer/Draggable.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/SceneDictionary.h"

#include <QMetaEnum>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tamzo::Gameplay {

namespace {
using AttributeType = GameData::AttributeKeys::AttributeType;
using PerMinuteSource = Attribute::PerMinuteSource;
using EffectType = GameData::PlayerEffectSO::EffectType;
using Modificator = GameData::ItemSO::ModificatorType;
using Unlockable = GameData::ItemSO::UnlockableType;
using SpecialAction = GameData::ItemSO::SpecialActionType;
using MessageType = GameData::MessageKeys::MessageType;

std::string TypeName(GameData::ItemSO::ItemType type)
{
    // valueToKey returns null for a number that the enum has no key for; the number itself is then
    // used, so a log line about an unknown type still says which one it was.
    const char* name = QMetaEnum::fromType<GameData::ItemSO::ItemType>().valueToKey(static_cast<int>(type));
    return name != nullptr ? name : std::to_string(static_cast<int>(type));
}
} // namespace

CharacterInventory::CharacterInventory(QObject* parent)
    : Behaviour(parent)
{ }

CharacterInventory::~CharacterInventory() = default;

// Maps the four wear actions to their slots. An action missing here is not a garment: EquipOrWear,
// ContainerOf and JoinPlacement all decide that by a failed lookup in this table, so a new garment
// kind needs an entry here.
const tsl::ordered_map<CharacterInventory::ActionType, CharacterInventory::ClothSlot>&
CharacterInventory::ClothsActions()
{
    static const tsl::ordered_map<ActionType, ClothSlot> actions {
        {ActionType::WearToHead, ClothSlot::Head},
        {ActionType::WearToBody, ClothSlot::Body},
        {ActionType::WearToLeg, ClothSlot::Leg},
        {ActionType::WearToFeet, ClothSlot::Feet},
    };
    return actions;
}

void CharacterInventory::SetPlacements(const QVariantMap& placements)
{
    // The raw map is kept next to the typed one; lookups in ContainerOf go through the typed one.
    _authoredPlacements = placements;
    _placements = UI::ReadSceneDictionary<Placement, QQuickItem>(placements, this, "placements");
}

void CharacterInventory::SetClothSlots(const QVariantMap& frames)
{
    _authoredClothSlots = frames;
    _clothSlots = UI::ReadSceneDictionary<ClothSlot, QQuickItem>(frames, this, "clothSlots");
}

// Looks up an item's asset and logs an error when there is none. Callers that can quietly do
// without the asset ask _itemsSO directly instead, so a null result here is meant to be noticed.
// Callers still have to check for null.
const GameData::ItemSO* CharacterInventory::FindItem(ItemType type) const
{
    const auto* found = _itemsSO ? _itemsSO->Find(type) : nullptr;
    if (found == nullptr)
        Engine::Log::Error("CharacterInventory: no item asset for " + TypeName(type));
    return found;
}

// Start ------------------------------------------------------------------------------------------------

void CharacterInventory::Initialize()
{
    // A second run would subscribe the handlers again, and one added item would then be handled
    // twice.
    if (_initialized) {
        Engine::Log::Warning("CharacterInventory: initialized twice; the second call is ignored");
        return;
    }
    _initialized = true;
    // Subscribing replays the items already owned through OnAdded, and worn ones run their on-use
    // part. Muting around SubscribeCollections keeps that replay from playing a sound per worn
    // item.
    IsAudioMuted = true;
    // The pool is filled before SubscribeCollections, which begins spawning tiles at once.
    if (_uiItemsPool)
        _uiItemsPool->Preload();
    SubscribeCollections();
    _save->World->OnTimeElapsed.Subscribe(this, &CharacterInventory::OnTimeElapsed);
    IsAudioMuted = false;
    emit storageCountChanged();
    if (_choose)
        _choose->setVisible(false);
}

// Subscribes to each list first and then passes its present content through OnAdded, so items
// owned at the start and items gained later take the same path.
void CharacterInventory::SubscribeCollections()
{
    auto& inventory = Inventory();
    inventory.Storage.CountChanged.Subscribe(this, [this](std::size_t) { emit storageCountChanged(); });
    inventory.Storage.Added.Subscribe(
        this, [this](const auto& e) { OnAdded(e.Value, Placement::Inventory); });
    inventory.Storage.Removed.Subscribe(
        this, [this](const auto& e) { OnRemoved(e.Value, Placement::Inventory); });
    // Walks a copy, so nothing set off by OnAdded can disturb the loop by changing the list.
    for (const auto& item : std::vector<Item>(inventory.Storage.Items()))
        OnAdded(item, Placement::Inventory);

    inventory.Clothes.Added.Subscribe(this, [this](const auto& e) { OnAdded(e.Value, Placement::Cloth); });
    inventory.Clothes.Removed.Subscribe(
        this, [this](const auto& e) { OnRemoved(e.Value, Placement::Cloth); });
    // A garment put straight over another arrives as one event. The old one is handled first, so
    // its effects and tile are gone before the new one's appear.
    inventory.Clothes.Replaced.Subscribe(this, [this](const auto& e) {
        OnRemoved(e.OldValue, Placement::Cloth);
        OnAdded(e.NewValue, Placement::Cloth);
    });
    for (const auto& item : WornItems())
        OnAdded(item, Placement::Cloth);

    inventory.Accessories.Added.Subscribe(
        this, [this](const auto& e) { OnAdded(e.Value, Placement::Accessories); });
    inventory.Accessories.Removed.Subscribe(
        this, [this](const auto& e) { OnRemoved(e.Value, Placement::Accessories); });
    for (const auto& item : std::vector<Item>(inventory.Accessories.Items()))
        OnAdded(item, Placement::Accessories);
}

// Returns a copy of the worn garments without their slots. Callers can append to it or change the
// clothes while walking it; accessories are not included.
std::vector<CharacterInventory::Item> CharacterInventory::WornItems() const
{
    std::vector<Item> worn;
    for (const auto& [slot, item] : Inventory().Clothes)
        worn.push_back(item);
    return worn;
}

// What items do ----------------------------------------------------------------------------------------

void CharacterInventory::OnAdded(const Item& item, Placement placement)
{
    // The flag covers the tile alone. During a move or swap the effects below still run, which is
    // how dragging an item from storage to the accessories switches them on.
    if (!_ignoreUiItemsCollectionChanged)
        MakeTile(item, placement);
    // Items in storage give nothing, and neither does a worn item with no durability left.
    // OnRemoved tests the same condition, so what was granted here and what is taken back there
    // stay paired.
    if (placement != Placement::Inventory && item->Durabilty().Value() > 0.0F)
        GiveEffect(true, item, true);
}

void CharacterInventory::OnRemoved(const Item& item, Placement placement)
{
    if (!_ignoreUiItemsCollectionChanged)
        ReturnTile(item);
    // A broken item gave its effects back when it broke.
    if (placement != Placement::Inventory && item->Durabilty().Value() > 0.0F)
        GiveEffect(false, item, true);
}

// Applies an item's asset to the player. With isEquipable the values act for as long as the item
// is worn and are withdrawn by a call with state false; without it they are added once, as when an
// item is used. Either way a true state also runs the on-use part, so putting an item on can play
// its sound, show its comment or cost durability.
void CharacterInventory::GiveEffect(bool state, const Item& item, bool isEquipable)
{
    const auto* itemSO = FindItem(item->Type);
    if (itemSO == nullptr)
        return;
    const float sign = state ? 1.0F : -1.0F;
    if (isEquipable) {
        GiveEquipEffects(sign, *itemSO);
    } else {
        auto& player = GetPlayer();
        for (const auto& [attribute, value] : itemSO->Attributes) {
            // Attributes and reputations that this player does not have are skipped without a log
            // entry.
            if (const auto found = player.Attributes.find(attribute); found != player.Attributes.end())
                found->second->Add(value);
        }
        for (const auto& [reputation, value] : itemSO->Reputation) {
            if (const auto found = player.Reputations.find(reputation); found != player.Reputations.end())
                found->second->Add(static_cast<int>(Engine::RoundToEven(sign * value)));
        }
    }
    if (state)
        RunOnUse(item, *itemSO);
    else if (itemSO->ShouldPlaySoundOnUnequip && !IsAudioMuted)
        PlaySound(itemSO->OnUnequipSound);
}

// Adds or withdraws the lasting part of a worn item. Each call must be matched by one with the
// opposite sign, since sums are changed rather than recomputed: a reputation value of 5 raises
// Bonus by 5 when worn and lowers it by 5 when taken off, while a second withdrawal would leave it
// 5 too low.
void CharacterInventory::GiveEquipEffects(float sign, const GameData::ItemSO& itemSO)
{
    auto& player = GetPlayer();
    for (const auto& [attribute, value] : itemSO.Attributes) {
        if (const auto found = player.Attributes.find(attribute); found != player.Attributes.end())
            found->second->AddPerMinute(PerMinuteSource::Inventory, sign * value);
    }
    for (const auto& [reputation, value] : itemSO.Reputation) {
        if (const auto found = player.Reputations.find(reputation); found != player.Reputations.end())
            found->second->Bonus += sign * value;
    }
    if (std::find(itemSO.Unlockables.begin(), itemSO.Unlockables.end(), Unlockable::ItemsDurabilityInText)
        != itemSO.Unlockables.end())
        UpdateDurabilityText();
    // The value is not used here because these modifiers are not summed up step by step; the
    // receiving side works out its total afresh.
    for (const auto& [modificator, value] : itemSO.Modificators) {
        (void)value;
        if (modificator == Modificator::RainProtecton) {
            if (_weatherSystem)
                _weatherSystem->UpdatePerMinute();
        } else if (modificator == Modificator::PoisonChanceDecreased) {
            UpdatePoisonChance();
        }
    }
}

// Recomputes the setting from the whole accessory list instead of switching it by the item that
// changed. With two accessories that both unlock the text, taking one off must leave it showing.
void CharacterInventory::UpdateDurabilityText()
{
    bool show = false;
    for (const auto& accessory : Inventory().Accessories) {
        const auto* itemSO = _itemsSO ? _itemsSO->Find(accessory->Type) : nullptr;
        if (itemSO != nullptr
            && std::find(
                   itemSO->Unlockables.begin(), itemSO->Unlockables.end(), Unlockable::ItemsDurabilityInText)
                != itemSO->Unlockables.end())
            show = true;
    }
    UI::UIItem::ShowDurabilityText().Set(show);
}

// Takes the combined modifier of the accessories as the new chance, overwriting the previous one.
// When nothing contributes, the entry is erased rather than stored as zero.
void CharacterInventory::UpdatePoisonChance()
{
    auto& chances = GetPlayer().Effects->EffectsAddDecreaseChance;
    const float value
        = _itemsSO->GetModificatorValue(Inventory().Accessories.Items(), Modificator::PoisonChanceDecreased);
    if (value > 0.0F)
        chances[EffectType::Nausea] = value;
    else
        chances.erase(EffectType::Nausea);
}

// Carries out the on-use part of an asset in a fixed order: effects added, effects lowered or
// removed, special actions, sound, comment, and durability last. The item may leave storage in
// that last step, so anything that needs it there belongs before it.
void CharacterInventory::RunOnUse(const Item& item, const GameData::ItemSO& itemSO)
{
    auto& player = GetPlayer();
    const auto& onUse = itemSO.OnUse;
    for (const auto& [type, effect] : onUse.EffectsToAdd)
        player.Effects->TryAdd(
            type, std::make_shared<EffectsData::EffectData>(effect.Duration, effect.Level));
    for (const auto& [type, levels] : onUse.EffectsToRemove) {
        const auto active = player.Effects->Effects().TryGet(type);
        if (!active.has_value())
            continue;
        // Removal works by levels. An active effect of level 3 with 2 to remove stays at level 1;
        // one of level 2 comes to 0 and is removed entirely.
        const int level = (*active)->Level - levels;
        if (level < 1)
            player.Effects->Remove(type);
        else
            player.Effects->Replace(
                type, std::make_shared<EffectsData::EffectData>((*active)->Duration, level));
    }
    for (const auto& action : onUse.SpecialActions) {
        switch (action.Type) {
        case SpecialAction::OpenDidAdorir:
            // The value is cut towards zero before it is passed on as a whole number, so 2.9 opens
            // with 2.
            if (_didAdorir)
                _didAdorir->Open(static_cast<int>(std::trunc(action.Value)));
            else
                Engine::Log::Error("CharacterInventory: no phone in the scene to open");
            break;
        case SpecialAction::ChargeDidAdorir:
            player.DidAdorir->AddBattary(action.Value);
            break;
        case SpecialAction::RenameCharacter:
            if (_characterRenameTrigger)
                _characterRenameTrigger->Trigger();
            else
                Engine::Log::Error("CharacterInventory: no rename dialog in the scene");
            break;
        }
    }
    if (onUse.ShouldPlaySound && !IsAudioMuted)
        PlaySound(onUse.Sound);
    if (onUse.HasComments)
        ShowMessage(onUse.Comments.ToText(), onUse.SplitComment);
    // Items without a use cost skip this block, so they can be used any number of times and are
    // not removed even at zero durability.
    if (onUse.MinusDurability > 0.0F) {
        item->AddDurability(-onUse.MinusDurability);
        // A stack is one item: it goes whole. What is worn stays where it is.
        if (item->Durabilty().Value() <= 0.0F)
            Inventory().Storage.Remove(item);
    }
}

void CharacterInventory::PlaySound(GameData::AudioLibraryKeys::AudioLibrarySounds sound) const
{
    if (_audio)
        _audio->Play(Audio::AudioLibrary::ClipName(sound), Audio::AudioLibrary::ChannelOf(sound));
}

// Shows the text behind a localization reference. With randomPart one piece of the split text is
// picked, which allows several variants under one reference. An empty reference means there is
// nothing to say.
void CharacterInventory::ShowMessage(const std::string& reference, bool randomPart) const
{
    if (!_showMessage || reference.empty())
        return;
    const std::string text = randomPart
        ? Localization::LocalizationManager::GetRandomStringBySpliting(reference)
        : Localization::LocalizationManager::GetString(reference);
    _showMessage->Trigger(MessageType::Adaptive, text);
}

// Wears down garments and accessories for the minutes that passed; stored items do not age. The
// Tenacity skill lowers the share of wear applied, and a character without that skill counts as 0
// and gets the full wear. With a share of 1, 10 minutes at 0.5 per minute take off 5 durability.
void CharacterInventory::OnTimeElapsed(int minutes)
{
    const int tenacity = GetPlayer().Leveling->Skills.TryGet(GameData::SkillSO::Skill::Tenacity).value_or(0);
    const float share = 1.0F - WEAR_PER_TENACITY_POINT * static_cast<float>(tenacity);
    auto worn = WornItems();
    for (const auto& accessory : Inventory().Accessories)
        worn.push_back(accessory);
    for (const auto& item : worn) {
        const auto* itemSO = _itemsSO ? _itemsSO->Find(item->Type) : nullptr;
        // Broken items are skipped, so an item passes the break check below once and its effects
        // are withdrawn a single time.
        if (itemSO == nullptr || !itemSO->IsDestroyable() || item->Durabilty().Value() <= 0.0F)
            continue;
        item->AddDurability(share * (static_cast<float>(minutes) * -itemSO->DestroyPerMinute));
        // A broken item stays on, without its effects.
        if (item->Durabilty().Value() <= 0.0F)
            GiveEffect(false, item, true);
    }
}

// Tiles ------------------------------------------------------------------------------------------------

void CharacterInventory::MakeTile(const Item& item, Placement placement)
{
    // Gives an item its tile, one at most: an item already in _uiItems keeps the tile it has.
    // Without an asset or a pool the item stays in its list but is not shown.
    const auto* itemSO = FindItem(item->Type);
    if (itemSO == nullptr || !_uiItemsPool || _uiItems.contains(item))
        return;
    auto* tile = _uiItemsPool->Spawn<UI::UIItem>(ContainerOf(placement, item));
    if (tile == nullptr) {
        Engine::Log::Error("CharacterInventory: the tile pool's prefab is not an item tile");
        return;
    }
    tile->InitializeDraggable(_draggable.get(), _draggableClampRect);
    tile->Placement = placement;
    tile->AddCallbacks(Engine::Callback<Item>(this, [this](const Item& clicked) { OnItemClick(clicked); }),
        Engine::Callback<Item>(this, [this](const Item& dragged) { StartDraggableItem(dragged); }),
        Engine::Callback<QPointF>(this, [this](QPointF position) { DraggableStoped(position); }));
    tile->Initialize(item, *itemSO);
    tile->Subscribe();
    tile->SetInteractable(true, true);
    // The tile has to be registered before the layout, because LayoutTiles finds tiles through
    // this map.
    _uiItems[item] = tile;
    LayoutTiles();
}

// Gives an item's tile back to the pool and forgets it. An item without a tile is ignored.
void CharacterInventory::ReturnTile(const Item& item)
{
    const auto found = _uiItems.find(item);
    if (found == _uiItems.end())
        return;
    // The pointer is copied out before the entry is erased, since the erase destroys the one in
    // the map. It reads as null if the tile object was destroyed in the meantime.
    QPointer<UI::UIItem> tile = found->second;
    _uiItems.erase(found);
    // Ends the drag in the bookkeeping as well; otherwise a later drop would act on an item that
    // has left its list.
    if (item == _itemBeingDragged)
        _itemBeingDragged.reset();
    if (tile.isNull())
        return;
    tile->Unsubscribe();
    tile->Disable();
    if (_uiItemsPool)
        _uiItemsPool->Despawn(tile);
    // Moves the unused tile out of its container, so it no longer counts among the children that
    // LayoutTiles puts in order.
    if (_unactibePlacement)
        tile->setParentItem(_unactibePlacement);
}

UI::UIItem* CharacterInventory::TileOf(const Item& item) const
{
    const auto found = _uiItems.find(item);
    return found == _uiItems.end() ? nullptr : found->second.data();
}

void CharacterInventory::SetAllInteractable(bool state)
{
    for (const auto& [item, tile] : _uiItems) {
        if (tile)
            tile->SetInteractable(state, true);
    }
}

// Picks the scene item that holds a tile. A garment goes into the frame of its slot; if it has no
// asset, no slot or no frame, the common container of the placement is used. The result is null
// when that is missing too.
QQuickItem* CharacterInventory::ContainerOf(Placement placement, const Item& item) const
{
    if (placement == Placement::Cloth) {
        if (const auto* itemSO = _itemsSO ? _itemsSO->Find(item->Type) : nullptr) {
            const auto slot = ClothsActions().find(itemSO->Action);
            if (slot != ClothsActions().end()) {
                const auto frame = _clothSlots.find(slot->second);
                if (frame != _clothSlots.end() && frame->second)
                    return frame->second;
            }
        }
    }
    const auto found = _placements.find(placement);
    return found == _placements.end() ? nullptr : found->second.data();
}

// Puts existing tiles into the container and order that the lists ask for. It creates and removes
// none, so it can be called after any change. The dragged tile is passed over, otherwise it would
// jump out from under the pointer.
void CharacterInventory::LayoutTiles()
{
    const auto place = [this](const Item& item, Placement placement) {
        auto* tile = TileOf(item);
        if (tile == nullptr || item == _itemBeingDragged)
            return;
        tile->Placement = placement;
        auto* container = ContainerOf(placement, item);
        if (container == nullptr)
            return;
        // Either branch makes the tile the last child, so after one pass the children stand in
        // list order. With children 1, 2, 3 and a list of 2, 3, 1 the steps give 1 3 2, then 1 2
        // 3, then 2 3 1. stackAfter needs both tiles under one parent, which the second branch
        // guarantees.
        if (tile->parentItem() != container) {
            tile->setParentItem(container);
        } else {
            const auto children = container->childItems();
            if (!children.isEmpty() && children.last() != tile)
                tile->stackAfter(children.last());
        }
        tile->setRotation(0.0);
        // A row lays its tiles out along x only: the drop left the tile's height where the finger was.
        if (placement == Placement::Accessories)
            tile->setY(0.0);
        if (placement == Placement::Cloth) {
            // A worn tile sits in the middle of its slot's frame.
            tile->setX((container->width() - tile->width()) / 2.0);
            tile->setY((container->height() - tile->height()) / 2.0);
        }
    };
    auto& inventory = Inventory();
    for (const auto& item : inventory.Storage)
        place(item, Placement::Inventory);
    for (const auto& [slot, item] : inventory.Clothes)
        place(item, Placement::Cloth);
    for (const auto& item : inventory.Accessories)
        place(item, Placement::Accessories);
}

// Opening and closing ----------------------------------------------------------------------------------

bool CharacterInventory::IsOpen() const
{
    // The pause flag doubles as the open state, since it is set on opening and cleared on closing.
    return _holdsPause;
}

int CharacterInventory::StorageCount() const
{
    // Gives 0 until Initialize has run, so the property can be read before the save is in use.
    return _save && _initialized ? static_cast<int>(Inventory().Storage.Count()) : 0;
}

void CharacterInventory::SetMode(InventoryMode mode)
{
    if (_inventoryMode == mode)
        return;
    _inventoryMode = mode;
    emit modeChanged();
}

// Opens the bag for ordinary use, where a click shows item details. If it is already open for a
// choice, it switches back to this mode and makes all tiles interactable again, but takes no
// second pause.
void CharacterInventory::Open()
{
    SetMode(InventoryMode::Casual);
    SetAllInteractable(true);
    LayoutTiles();
    if (_choose)
        _choose->setVisible(false);
    if (_holdsPause)
        return;
    _panelAnimator->Open();
    if (_uiPlayer)
        _uiPlayer->SetAttributesParentUpperPanels();
    _timeHandler->Add(0.0F);
    _holdsPause = true;
    emit openChanged();
}

// Opens the bag, or turns an open one over, to let the player pick an item. The answer comes
// through the handlers in config: OnChoosed with the clicked item, or OnCancel when the bag is
// closed without a choice.
void CharacterInventory::OpenChooseItem(const ChooseConfig& config)
{
    SetMode(InventoryMode::ChooseItem);
    // Remembered before anything changes, so that animation, pause and openChanged happen just
    // once when the bag was already open.
    const bool opens = !_holdsPause;
    if (opens)
        _panelAnimator->Open();
    // The handlers as they are now; the closing that `CloseOnChoose` asks for goes with this request
    // only, so the request itself can serve again.
    auto chosen = config.OnChoosed;
    const bool close = config.CloseOnChoose;
    _onChoosedItem = Engine::Callback<Item>(this, [this, chosen, close](const Item& item) {
        chosen(item);
        // Closes without reporting a cancel, because the request has already been answered by the
        // line above.
        if (close)
            CloseInventory(false);
    });
    auto cancelled = config.OnCancel;
    _onChoosedCancel = Engine::Callback<>(this, [cancelled] { cancelled(); });
    if (_choose)
        _choose->setVisible(true);
    if (_chooseTmp)
        _chooseTmp->SetCaption(QString::fromStdString(config.Text));
    if (config.HasFilters()) {
        for (const auto& [item, tile] : _uiItems) {
            const auto* itemSO = _itemsSO ? _itemsSO->Find(item->Type) : nullptr;
            // An item without an asset cannot be checked against the filters and is shut out as
            // well. Open makes the tiles interactable again.
            if (tile)
                tile->SetInteractable(itemSO != nullptr && config.Passes(*item, *itemSO), true);
        }
    }
    LayoutTiles();
    if (opens) {
        if (_uiPlayer)
            _uiPlayer->SetAttributesParentUpperPanels();
        _timeHandler->Add(0.0F);
        _holdsPause = true;
        emit openChanged();
    }
}

void CharacterInventory::Close()
{
    CloseInventory(true);
}

// Shared end of both ways of closing: reportCancel is true when the player closes the bag and
// false after a choice. A cancel is reported in choose mode alone; in casual mode a handler left
// over is dropped without being called.
void CharacterInventory::CloseInventory(bool reportCancel)
{
    // The bag holds one pause while open; closing it twice must not take another panel's.
    if (!_holdsPause)
        return;
    // Cleared first, so a handler below that closes the bag again returns at once and does not pop
    // a second pause.
    _holdsPause = false;
    _panelAnimator->Close(Engine::Callback<>(this, [this] {
        if (_uiPlayer)
            _uiPlayer->RestoreAttributesParent();
    }));
    // The handler is moved out of the member before it runs, so it is called at most once and may
    // itself set up a new request without having it overwritten here.
    auto cancel = std::exchange(_onChoosedCancel, {});
    _onChoosedItem.Reset();
    if (_inventoryMode == InventoryMode::ChooseItem && reportCancel)
        cancel();
    // A drag still under way is ended together with the bag, so no tile is left hanging in the
    // drag container.
    if (_itemBeingDragged) {
        if (auto* tile = TileOf(_itemBeingDragged))
            tile->ForceDraggableDrop();
    }
    // Gives back the pause entry that Open or OpenChooseItem added.
    _timeHandler->Pop(objectName().toStdString());
    emit openChanged();
}

void CharacterInventory::OnItemClick(const Item& item)
{
    if (_inventoryMode == InventoryMode::Casual) {
        if (_itemInfo)
            _itemInfo->Open(item, true);
        return;
    }
    _onChoosedItem(item);
}

// Actions ----------------------------------------------------------------------------------------------

void CharacterInventory::PerformAction(ActionType action, const Item& item)
{
    if (item == nullptr)
        return;
    // Equip and wear actions work as a toggle: an item that is on goes back to storage, any other
    // is put on. Accessories are found by their list, garments by asking whether the action's slot
    // holds this very item.
    switch (action) {
    case ActionType::Equip:
    case ActionType::WearToHead:
    case ActionType::WearToBody:
    case ActionType::WearToLeg:
    case ActionType::WearToFeet: {
        auto& inventory = Inventory();
        const auto slot = ClothsActions().find(action);
        const bool worn = slot != ClothsActions().end()
            && inventory.Clothes.TryGet(slot->second).value_or(nullptr) == item;
        if (inventory.Accessories.Contains(item) || worn)
            MoveToInventory(item);
        else
            EquipOrWear(item, std::nullopt);
        LogCounts();
        break;
    }
    case ActionType::Use:
        // Used rather than worn, so the attribute and reputation values are applied once and there
        // is no matching withdrawal.
        GiveEffect(true, item, false);
        break;
    case ActionType::NoAction:
        break;
    }
}

void CharacterInventory::LogCounts() const
{
    const auto& inventory = Inventory();
    Engine::Log::Info("Storage: " + std::to_string(inventory.Storage.Count())
        + " | Clothes: " + std::to_string(inventory.Clothes.Count())
        + " | Accessories: " + std::to_string(inventory.Accessories.Count()));
}

// Sends an item to its kind of place by the action in its asset. A position is passed when the
// item was dropped and left empty when a button asked for it. Items that are neither garment nor
// accessory just have their tile put back.
void CharacterInventory::EquipOrWear(const Item& item, std::optional<QPointF> position)
{
    const auto* itemSO = FindItem(item->Type);
    if (itemSO == nullptr) {
        ResetUIItem(item);
        return;
    }
    if (const auto slot = ClothsActions().find(itemSO->Action); slot != ClothsActions().end()) {
        // Turns to the page where the item will land, clothes on page 0 and accessories on page 1,
        // so the player sees the result.
        if (_scrollSnap)
            _scrollSnap->ChangePage(0);
        WearCloth(item, slot->second, position);
    } else if (itemSO->Action == ActionType::Equip) {
        if (_scrollSnap)
            _scrollSnap->ChangePage(1);
        EquipAccessory(item, position);
    } else {
        ResetUIItem(item);
    }
}

void CharacterInventory::WearCloth(const Item& item, ClothSlot slot)
{
    WearCloth(item, slot, std::nullopt);
}

void CharacterInventory::WearCloth(const Item& item, ClothSlot slot, std::optional<QPointF> position)
{
    (void)position;
    // An empty slot takes the garment directly. A taken slot leads to a swap, which sends the old
    // garment to the place the new one came from and so works even when storage is full.
    const auto wearer = Inventory().Clothes.TryGet(slot);
    if (!wearer.has_value()) {
        MoveItem(item, Placement::Cloth);
        return;
    }
    if (*wearer != item) {
        ReplaceItems(*wearer, item);
        return;
    }
    // Each garment has its one slot, so a worn item dropped anywhere on the clothes stays where it is.
    ResetUIItem(item);
}

// Puts an accessory on, trying in order: swap with a close neighbour, leave it if already worn,
// append if there is room, refuse.
void CharacterInventory::EquipAccessory(const Item& item, std::optional<QPointF> position)
{
    auto& inventory = Inventory();
    // Checked before the room test because a swap needs no free place: in a full row, a drop on an
    // accessory still exchanges the two. It also lets worn accessories be rearranged.
    if (position.has_value()) {
        const auto nearest = GetNearestItemTo(inventory.Accessories.Items(), *position, item);
        if (nearest.has_value() && DistanceTo(*nearest, *position) < _nearestItemDistance) {
            ReplaceItems(*nearest, item);
            return;
        }
    }
    if (inventory.Accessories.Contains(item)) {
        ResetUIItem(item);
        return;
    }
    if (static_cast<int>(inventory.Accessories.Count()) < InventoryData::ACCESSORIES_MAX) {
        MoveItem(item, Placement::Accessories);
        return;
    }
    RefuseNoSpace(item);
}

// An item already in storage is let through even when storage is full, since it frees its own
// place before it is inserted again. It then ends up last in the list.
void CharacterInventory::MoveToInventory(const Item& item)
{
    auto& storage = Inventory().Storage;
    if (storage.Contains(item) || static_cast<int>(storage.Count()) < InventoryData::STORAGE_MAX) {
        MoveItem(item, Placement::Inventory);
        return;
    }
    RefuseNoSpace(item);
}

void CharacterInventory::RefuseNoSpace(const Item& item)
{
    ShowMessage(_noFreeSpace.toStdString(), true);
    ResetUIItem(item);
}

// Moves to the end of the target. For clothes the index has no effect, because JoinPlacement picks
// the slot from the item's action.
void CharacterInventory::MoveItem(const Item& item, Placement placement)
{
    MoveItem(item, placement,
        placement == Placement::Cloth ? static_cast<int>(ClothsActions().size())
                                      : Inventory().GetPlacementCount(placement));
}

// Placement bookkeeping --------------------------------------------------------------------------------

std::optional<std::pair<CharacterInventory::Placement, int>> CharacterInventory::PlacementOf(
    const Item& item) const
{
    // Tells where an item is as a placement and an index; for a worn garment the number is the
    // slot's. Empty means that none of the three lists holds it.
    const auto& inventory = Inventory();
    if (const auto index = inventory.Storage.IndexOf(item); index >= 0)
        return std::pair {Placement::Inventory, static_cast<int>(index)};
    if (const auto index = inventory.Accessories.IndexOf(item); index >= 0)
        return std::pair {Placement::Accessories, static_cast<int>(index)};
    for (const auto& [slot, worn] : inventory.Clothes) {
        if (worn == item)
            return std::pair {Placement::Cloth, static_cast<int>(slot)};
    }
    return std::nullopt;
}

// Takes an item out of the given place and has no effect on clothes when it is not worn. It leaves
// the item nowhere for the moment, so a JoinPlacement has to follow.
void CharacterInventory::LeavePlacement(const Item& item, Placement placement)
{
    auto& inventory = Inventory();
    switch (placement) {
    case Placement::Inventory:
        inventory.Storage.Remove(item);
        break;
    case Placement::Accessories:
        inventory.Accessories.Remove(item);
        break;
    case Placement::Cloth:
        for (const auto& [slot, worn] : inventory.Clothes) {
            if (worn == item) {
                // The slot is copied because the loop's reference points into the entry being
                // removed, and the loop ends right after, as the removal disturbs the iteration.
                const ClothSlot found = slot;
                inventory.Clothes.Remove(found);
                break;
            }
        }
        break;
    }
}

// Inserts an item at an index, or returns false and changes nothing if the list is full or a
// garment has no asset or slot. The item must have left its old place before.
bool CharacterInventory::JoinPlacement(const Item& item, Placement placement, int index)
{
    auto& inventory = Inventory();
    const auto at = [](const auto& list, int i) {
        // The index may have been taken before the item left the list. With 5 items and index 5,
        // one leaving makes the count 4, and the index is pulled back to 4, the end.
        return static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(list.Count())));
    };
    switch (placement) {
    case Placement::Inventory:
        if (static_cast<int>(inventory.Storage.Count()) >= InventoryData::STORAGE_MAX)
            return false;
        inventory.Storage.Insert(at(inventory.Storage, index), item);
        return true;
    case Placement::Accessories:
        if (static_cast<int>(inventory.Accessories.Count()) >= InventoryData::ACCESSORIES_MAX)
            return false;
        inventory.Accessories.Insert(at(inventory.Accessories, index), item);
        return true;
    case Placement::Cloth: {
        // A garment always goes to the slot of its own action.
        const auto* itemSO = _itemsSO ? _itemsSO->Find(item->Type) : nullptr;
        if (itemSO == nullptr)
            return false;
        const auto slot = ClothsActions().find(itemSO->Action);
        return slot != ClothsActions().end() && inventory.Clothes.Add(slot->second, item);
    }
    }
    return false;
}

// Takes the item out before inserting it, so a move inside a full list finds room. If the target
// refuses, the item returns to the index it had. Tile handling is off meanwhile and the closing
// layout moves the existing tile.
void CharacterInventory::MoveItem(const Item& item, Placement placement, int siblingIndex)
{
    const auto from = PlacementOf(item);
    _ignoreUiItemsCollectionChanged = true;
    if (from.has_value())
        LeavePlacement(item, from->first);
    if (!JoinPlacement(item, placement, siblingIndex) && from.has_value()) {
        Engine::Log::Error(
            "CharacterInventory: no room for " + TypeName(item->Type) + "; it stays where it was");
        JoinPlacement(item, from->first, from->second);
    }
    _ignoreUiItemsCollectionChanged = false;
    ResetUIItem(item);
}

// Exchanges the places of two items. Both leave before either joins, so neither needs spare room.
// Unless both are found and differ, nothing moves and the tiles are just put back.
void CharacterInventory::ReplaceItems(const Item& first, const Item& second)
{
    const auto a = PlacementOf(first);
    const auto b = PlacementOf(second);
    if (!a.has_value() || !b.has_value() || first == second) {
        ResetUIItem(second);
        ResetUIItem(first);
        return;
    }
    _ignoreUiItemsCollectionChanged = true;
    LeavePlacement(first, a->first);
    LeavePlacement(second, b->first);
    // Each takes the other's place; in one list the lower place is filled first so both land true.
    bool joined = false;
    // Take a list A B C D where A swaps with C. Without them it is B D; C goes in at 0 for C B D,
    // then A at 2 for C B A D. The other way round, A at 2 gives B D A and C at 0 then gives C B D
    // A, with A one place too far.
    if (a->first == b->first && a->second < b->second) {
        joined = JoinPlacement(second, a->first, a->second) && JoinPlacement(first, b->first, b->second);
    } else {
        joined = JoinPlacement(first, b->first, b->second) && JoinPlacement(second, a->first, a->second);
    }
    if (!joined) {
        // Never leave an item outside every place: undo what joined and put both back.
        LeavePlacement(first, b->first);
        LeavePlacement(second, a->first);
        LeavePlacement(first, a->first);
        LeavePlacement(second, b->first);
        // Restoring follows the same rule, lower index first, this time with each item going to
        // its own old place.
        if (a->first == b->first && b->second < a->second) {
            JoinPlacement(second, b->first, b->second);
            JoinPlacement(first, a->first, a->second);
        } else {
            JoinPlacement(first, a->first, a->second);
            JoinPlacement(second, b->first, b->second);
        }
        Engine::Log::Error("CharacterInventory: " + TypeName(first->Type) + " and " + TypeName(second->Type)
            + " cannot swap places");
    }
    _ignoreUiItemsCollectionChanged = false;
    ResetUIItem(first);
    ResetUIItem(second);
}

// Puts a tile back where its item's list says. The drag mark has to go first, because LayoutTiles
// passes over the dragged item.
void CharacterInventory::ResetUIItem(const Item& item)
{
    if (item == _itemBeingDragged)
        _itemBeingDragged.reset();
    LayoutTiles();
}

// Dragging ---------------------------------------------------------------------------------------------

void CharacterInventory::StartDraggableItem(const Item& item)
{
    auto* tile = TileOf(item);
    if (tile == nullptr)
        return;
    // Set before any tile is moved, so a layout run during the drag leaves this tile alone.
    _itemBeingDragged = item;
    QQuickItem* container = tile->parentItem();
    // A placeholder of the same size takes the tile's spot in the row, so the others do not close
    // the gap. It has to share the tile's parent before it can be stacked next to it, and this
    // must happen while the tile is still in its container.
    if (_emptyItem && container != nullptr) {
        _emptyItem->setSize(tile->size());
        _emptyItem->setParentItem(container);
        _emptyItem->stackBefore(tile);
        _emptyItem->setPosition(tile->position());
        _emptyItem->setVisible(true);
    }
    if (_onDragContainer) {
        Engine::RectTransform transform(tile);
        // A position counts relative to the parent, so a new parent would make the tile jump. The
        // world position is read before and written back after.
        const QPointF world = transform.WorldPosition();
        tile->setParentItem(_onDragContainer);
        transform.SetWorldPosition(world);
    }
}

// Decides what a drop means. Past the equip line the item is put on; elsewhere it swaps with a
// close stored neighbour or goes to storage.
void CharacterInventory::DraggableStoped(QPointF position)
{
    if (!_itemBeingDragged)
        return;
    // Held as a copy, because the moves below end in ResetUIItem, which clears _itemBeingDragged
    // while the item is still being passed along.
    const Item item = _itemBeingDragged;
    auto* tile = TileOf(item);
    // The tile's own height is compared with the line, not the drop position, which serves for
    // finding neighbours.
    const bool equipZone = tile != nullptr && _equipedZoneY
        && Engine::RectTransform(tile).WorldPosition().y()
            > Engine::RectTransform(_equipedZoneY).WorldPosition().y();
    if (equipZone) {
        EquipOrWear(item, position);
    } else {
        auto& storage = Inventory().Storage;
        const bool fromStorage = storage.Contains(item);
        const auto nearest = GetNearestItemTo(storage.Items(), position, item);
        const auto* itemSO = _itemsSO ? _itemsSO->Find(item->Type) : nullptr;
        const auto* nearestSO = nearest.has_value() && _itemsSO ? _itemsSO->Find((*nearest)->Type) : nullptr;
        // Two stored items may always trade places. A worn item trades only with a neighbour of
        // the same action, since that neighbour has to take over the worn place: a hat swaps with
        // a hat, but dropped on a shoe it just goes to storage.
        const bool partner = nearest.has_value()
            && (fromStorage
                || (itemSO != nullptr && nearestSO != nullptr && itemSO->Action == nearestSO->Action));
        if (partner && DistanceTo(*nearest, position) < _nearestItemDistance)
            ReplaceItems(item, *nearest);
        else
            MoveToInventory(item);
    }
    // The placeholder leaves the container before the final layout, so it no longer takes up a
    // spot among the tiles.
    if (_emptyItem) {
        _emptyItem->setVisible(false);
        _emptyItem->setParentItem(_unactibePlacement);
    }
    _itemBeingDragged.reset();
    LayoutTiles();
}

// Returns the item whose visible tile is closest, leaving out the dragged one, which would
// otherwise be nearest to its own drop. On equal distances the earlier item wins. The result is
// empty when no tile qualifies, and how close is close enough is left to the caller.
std::optional<CharacterInventory::Item> CharacterInventory::GetNearestItemTo(
    const std::vector<Item>& items, QPointF position, const Item& excluded) const
{
    const auto* excludedTile = TileOf(excluded);
    std::optional<Item> nearest;
    double best = 0.0;
    for (const auto& item : items) {
        const auto* tile = TileOf(item);
        if (tile == nullptr || tile == excludedTile || !tile->isVisible())
            continue;
        const double distance = DistanceTo(item, position);
        if (!nearest.has_value() || distance < best) {
            nearest = item;
            best = distance;
        }
    }
    return nearest;
}

// Straight distance in world coordinates, so tiles in different containers compare correctly:
// offsets of 3 and 4 give 5. An item without a tile is infinitely far away and fails any distance
// limit.
double CharacterInventory::DistanceTo(const Item& item, QPointF position) const
{
    auto* tile = TileOf(item);
    if (tile == nullptr)
        return std::numeric_limits<double>::infinity();
    const QPointF at = Engine::RectTransform(tile).WorldPosition();
    return std::hypot(at.x() - position.x(), at.y() - position.y());
}

} // namespace tamzo::Gameplay
