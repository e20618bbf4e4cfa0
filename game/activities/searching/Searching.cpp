/*
 * Runs three street games on one panel: going through a bin's trash piles, begging for coins and
 * collecting bottles. Open checks the bin and the room in the bag, sets the limit and starts the
 * fixed-step updater; tile drops and catches then raise _valueCollected. Its changes reach
 * OnCollectedUpdated, which redraws the counter and closes the game at the limit. Close stops the
 * updater, hands the finds to the player and puts the piles away. The games share the counter, the
 * limit and _mode, so just one can run at a time.
 */
#include "game/activities/searching/Searching.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/RectTransform.h"
#include "framework/addons/Extensions.h"
#include "framework/animations/LocalChangeableAnimation.h"
#include "framework/animations/LocalChangeablePattern.h"
#include "framework/localization/LocalizationManager.h"
#include "game/model/character/DistrictData.h"
#include "game/model/character/DurabilityDestination.h"
#include "game/model/character/Saturating.h"
#include "game/model/config/SkillSO.h"
#include "game/simulation/actions/triggers/DraggableTrigger.h"
#include "game/ui/audio/SoundPlayer.h"
#include "game/ui/hud/UIPlayer.h"
#include "game/ui/rows/UISearchingPrefab.h"
#include "game/ui/rows/UITrashpileItem.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/SceneDictionary.h"
#include "game/ui/widgets/UILineDrawer.h"

#include <QMetaEnum>

#include <algorithm>
#include <climits>
#include <cmath>

namespace tamzo::Gameplay {

namespace {
using Engine::RectTransform;
using GameData::SkillSO;
using Localization::LocalizationManager;

Engine::Random& Roll()
{
    return Engine::Random::Shared();
}

/// Moves `item` under `parent` where it stands on screen.
void MoveUnder(QQuickItem* item, QQuickItem* parent)
{
    if (item == nullptr || parent == nullptr || item->parentItem() == parent)
        return;
    // The position is read before the parent changes and written back after, because setParentItem
    // keeps the local coordinates and the item would jump on screen.
    RectTransform transform(item);
    const QPointF world = transform.WorldPosition();
    item->setParentItem(parent);
    transform.SetWorldPosition(world);
}

QQuickItem* ContentOf(QQuickItem* scroll)
{
    // A scroll item without a contentItem property also gives null, since an invalid variant
    // converts to a null pointer.
    return scroll != nullptr ? scroll->property("contentItem").value<QQuickItem*>() : nullptr;
}
} // namespace

Searching::Searching(QObject* parent)
    : Behaviour(parent)
    , _defaultDrops {{DistrictType::Ridezizoraviv, DropType::Ridezizoraviv},
          {DistrictType::Koltsevaya, DropType::Koltsevaya}}
    , _resetDropsOnItems {ItemType::DarozEriDezuro, ItemType::QuestBrassKnuckles}
    , _drops(_defaultDrops)
{ }

Searching::~Searching() = default;

void Searching::SetModesInfo(const QVariantMap& modes)
{
    // The map is kept as authored for the property's getter, while the games look their data up in
    // the typed map.
    _authoredModes = modes;
    _modesInfo = UI::ReadSceneDictionary<Mode, ModeData>(modes, this, "modesInfo");
}

QPointF Searching::MinusTrashcanDurabilityRange() const
{
    return {_minusTrashcanDurabilityRange.x, _minusTrashcanDurabilityRange.y};
}

void Searching::SetMinusTrashcanDurabilityRange(QPointF range)
{
    _minusTrashcanDurabilityRange = {static_cast<float>(range.x()), static_cast<float>(range.y())};
}

QPointF Searching::PileClickRange() const
{
    return {_pileClickRange.x, _pileClickRange.y};
}

void Searching::SetPileClickRange(QPointF range)
{
    _pileClickRange = {static_cast<float>(range.x()), static_cast<float>(range.y())};
}

// Gives null both for a mode the scene did not author and for one whose data object has been
// destroyed, so callers test the result once for both.
SearchingModeData* Searching::Info(Mode mode) const
{
    const auto it = _modesInfo.find(mode);
    return it != _modesInfo.end() ? it->second.data() : nullptr;
}

void Searching::Initialize()
{
    // The games' pools fill ahead the first time a game is played, not with the scene.
    ResetDrops();
    // The first notification is skipped, so subscribing alone does not run the counter update,
    // which could show a message or try to close a panel that was not opened.
    _valueCollected.Skip(1).Subscribe(this, [this] { OnCollectedUpdated(); });
    _save->World->Time().Subscribe(this, &Searching::UpdateTime);
}

void Searching::ReplaceDropsForAll(DropType type)
{
    // The map's iterator exposes the value as const through ->second, so the write goes through
    // value(). Districts without an entry are not added here.
    for (auto it = _drops.begin(); it != _drops.end(); ++it)
        it.value() = type;
}

void Searching::ReplaceDropsOnDistrict(DistrictType district, DropType type)
{
    _drops[district] = type;
}

void Searching::ResetDrops()
{
    // Drops every replacement made for single districts or for all of them, including entries
    // added for districts outside the defaults.
    _drops = _defaultDrops;
}

int Searching::BottlesMax() const
{
    // An unknown bottle item counts as a stack of 1. The accessories' bonus loses its fraction in
    // the cast: a MaxCount of 5 with a bonus of 2.7 gives 7.
    const auto* bottle = _itemsDictSO->Find(_bottleItemSO);
    const int max = bottle != nullptr ? bottle->MaxCount : 1;
    return max
        + static_cast<int>(_itemsDictSO->GetModificatorValue(
            GetPlayer().Inventory->Accessories.Items(), GameData::ItemSO::ModificatorType::BottlesMax));
}

std::shared_ptr<DurabilityDestination> Searching::Trashcan() const
{
    auto& map = *GetPlayer().Map;
    const auto district = map.CurrentDistrictData();
    if (!district) {
        Engine::Log::Error("Searching: the character's district has no record");
        return nullptr;
    }
    // The fresh fill is drawn whether or not the bin has a record, as every look at a bin does.
    const std::shared_ptr<IDestination> fresh = DistrictData::NewTrashCan();
    auto record = Addons::Extensions::GetOrAddDefault(district->Locations, map.Destination.Value(), fresh);
    // The location's record may be of another destination kind; the cast then gives null, and
    // callers must stop instead of using it as a bin.
    auto can = std::dynamic_pointer_cast<DurabilityDestination>(record);
    if (!can) {
        Engine::Log::Error(std::string("Searching: the place ")
            + QMetaEnum::fromType<GameData::DestinationSO::DestinationType>().valueToKey(
                static_cast<int>(map.Destination.Value()))
            + " is no trash can");
    }
    return can;
}

void Searching::ShowMessage(const QString& reference, bool randomAlternative)
{
    if (!_message)
        return;
    // With randomAlternative the referenced text is split and one of its variants is picked;
    // otherwise the whole localized text is shown.
    const std::string text = randomAlternative
        ? LocalizationManager::GetRandomStringBySpliting(reference.toStdString())
        : UI::Localized(reference);
    _message->Show(QString::fromStdString(text));
}

void Searching::SetActive(bool active)
{
    if (_isActive == active)
        return;
    _isActive = active;
    emit isActiveChanged();
}

void Searching::Open(int mode)
{
    // The number is checked before the cast because the missing-data message in the other overload
    // appends the result of valueToKey, which is null for a number outside the enum.
    if (mode < 0 || mode > static_cast<int>(Mode::CollectingBottle)) {
        Engine::Log::Error("Searching: no street game " + std::to_string(mode));
        return;
    }
    Open(static_cast<Mode>(mode));
}

void Searching::Open(Mode mode)
{
    // A call during a running game is ignored; going on would set that game's counter back to 0
    // and lose its finds.
    if (_isActive)
        return;
    auto* info = Info(mode);
    if (info == nullptr) {
        Engine::Log::Error(std::string("Searching: the scene has no data for ")
            + QMetaEnum::fromType<Mode>().valueToKey(static_cast<int>(mode)));
        return;
    }
    // The count of the previous game stays in place after Close, so it has to be cleared before
    // CanCollect is asked about the new limit.
    _valueCollected.Set(0);
    if (_trashcanDurability)
        _trashcanDurability->setVisible(mode == Mode::Searching);

    auto& inventory = *GetPlayer().Inventory;
    // Bag places not yet taken: with a STORAGE_MAX of 20 and 15 entries stored, 5 are free.
    const int freePlaces = InventoryData::STORAGE_MAX - static_cast<int>(inventory.Storage.Count());
    switch (mode) {
    case Mode::Searching: {
        const auto can = Trashcan();
        if (!can)
            return;
        // An emptied bin ends the call before a pile is spawned or the limit changes.
        if (can->Durability() <= 0.0F) {
            ShowMessage(_trashcanEmpty, false);
            return;
        }
        if (_trashcanDrawer)
            _trashcanDrawer->SetFill(can->Durability(), UI::UILineDrawer::FillType::EndFill,
                UI::ToColors(_trashcanDrawerColorArray), 0.0F);
        SpawnTrashpile();
        // Each tile put in the bag counts as 1 whatever its stack size, so the limit is simply the
        // number of free places.
        _maxValueCanCollect = freePlaces;
        if (_dragHere)
            _dragHere->setVisible(false);
        break;
    }
    case Mode::CollectingBottle: {
        // Bottles fill up the started stacks first and then the free places. With 5 to a stack,
        // stacks of 3 and 4 leave room for 2 + 1 = 3, and 2 free places add 10, so the limit is
        // 13.
        const int b = BottlesMax();
        int room = 0;
        for (const auto& stack : inventory.FindAllStackableItems(_bottleItemSO, b))
            room += b - stack->Count.Value();
        _maxValueCanCollect = room + b * freePlaces;
        break;
    }
    case Mode::Begging:
        // Coins take no place in the bag, so begging has no practical limit and ends through
        // Close.
        _maxValueCanCollect = INT_MAX;
        break;
    }

    if (!CanCollect()) {
        ShowMessage(_inventoryNoSpace, true);
        return;
    }
    // The mode changes only once all checks have passed, and before the panel opens and the
    // updater starts, since FixedStep and OnCollectedUpdated read it.
    _mode = mode;
    SetActive(true);
    if (_animator)
        _animator->Open();
    if (_uiPlayer)
        _uiPlayer->SetAttributesParentUpperPanels();
    for (const auto& [key, data] : _modesInfo) {
        if (data && data->Gameobject)
            data->Gameobject->setVisible(key == mode);
    }
    _updater = Engine::FrameLoop::Current().OnFixedUpdate([this] { FixedStep(); });
    _timeHandler->Add(2.0F);
    if (_actionTmp)
        _actionTmp->setProperty("caption", info->ActionString);
    // The counter is already 0, so the notification is forced: it makes OnCollectedUpdated write
    // the caption and limit of the game that has just opened.
    _valueCollected.SetAndForceNotify(0);
}

// --- The bins -------------------------------------------------------------------------------------

void Searching::SpawnTrashpile()
{
    auto* content = ContentOf(_searchingScrollRect);
    if (!_trashpilePrefab || content == nullptr)
        return;
    const auto& player = GetPlayer();
    // A district without an entry gets one here holding the zero value of DropType, because
    // operator[] inserts what it does not find.
    const auto tableType = _drops[player.Map->District.Value()];
    const auto found = _dropsDictSO->Drops.find(tableType);
    if (found == _dropsDictSO->Drops.end() || !found->second) {
        Engine::Log::Error(std::string("Searching: no drop table ")
            + QMetaEnum::fromType<DropType>().valueToKey(static_cast<int>(tableType)));
        return;
    }
    // The table stays alive through the pile's draws even when a find restores the defaults.
    const std::shared_ptr<GameData::SearchDropSO> table = found->second;

    auto* item = _trashpilePrefab->Spawn(content);
    auto* pile = item != nullptr ? item->findChild<UI::UITrashpile*>() : nullptr;
    if (pile == nullptr) {
        Engine::Log::Error("Searching: the trash pile template has no UITrashpile");
        if (item != nullptr)
            _trashpilePrefab->Despawn(item);
        return;
    }
    // Half the pile's size is kept free at each edge so that it lies wholly inside the content.
    // For content from -500 to 500 and a pile 100 wide, x is drawn between -450 and 450.
    const qreal w = item->width();
    const qreal h = item->height();
    const QRectF c = RectTransform(content).Rect();
    const QPointF spawn(
        Roll().Range(static_cast<float>(c.x() + w / 2), static_cast<float>(c.x() + c.width() - w / 2)),
        Roll().Range(static_cast<float>(c.y() + h / 2), static_cast<float>(c.y() + c.height() - h / 2)));

    std::vector<UI::UITrashpile::ItemDrop> drops;
    // One item is drawn without a chance roll. If it has no item record, the pile goes on without
    // it.
    if (auto first = RandomizeDrop(*table, table->GetRandomItem()))
        drops.push_back(std::move(*first));
    // Each extra item needs its own lucky roll, and the first miss ends the loop. DropCountMax
    // limits the extras alone: with 2, a pile holds at most 3 items. An extra that RandomizeDrop
    // rejects still uses up one of them.
    if (table->DropCountMax >= 1) {
        int extra = 0;
        while (true) {
            if (Roll().Range(0.0F, 1.0F) > GameData::SearchDropSO::DROP_MULTIPLE_CHANCE)
                break;
            if (extra >= table->DropCountMax)
                break;
            const ItemType type = table->GetRandomItem();
            if (auto drop = RandomizeDrop(*table, type))
                drops.push_back(std::move(*drop));
            ++extra;
            // Drawing one of these items as an extra puts all districts back on their default
            // tables and ends the draws for this pile. The item itself is already in the pile.
            if (std::find(_resetDropsOnItems.begin(), _resetDropsOnItems.end(), type)
                != _resetDropsOnItems.end()) {
                ResetDrops();
                break;
            }
        }
    }

    RectTransform(item).SetLocalPosition(spawn);
    const auto& skills = player.Leveling->Skills;
    // Each point of the skill moves both ends of the click range up by 0.02, so 5 points turn 0.2
    // to 0.3 into 0.3 to 0.4. The width of the range stays the same.
    const float tenacity = skills.ContainsKey(SkillSO::Skill::Tenacity)
        ? static_cast<float>(skills.At(SkillSO::Skill::Tenacity)) * 0.02F
        : 0.0F;
    GameData::FloatPair range = _pileClickRange;
    if (tenacity > 0.0F)
        range = {range.x + tenacity, range.y + tenacity};
    const QVector3D rotation(0.0F, 0.0F, static_cast<float>(Roll().Range(0, 180)));
    pile->Initialize(std::move(drops), _draggable.get(), _searchingClampRect, rotation, range,
        Engine::Callback<UI::UITrashpile*>(
            this, [this](UI::UITrashpile* finished) { OnTrashpileFinish(finished); }));
    // New piles go to the back, so index 0 is the oldest and is the one removed when there are
    // more than MAX_PILES.
    _uiTrashpiles.emplace_back(pile);
    if (_uiTrashpiles.size() > static_cast<std::size_t>(MAX_PILES))
        DespawnTrashpile(0);
    // The pile has to stand at its spawn point by now, because the check reads its current
    // position.
    KeepOutOfSight(item, spawn);
    emit nextPileChanged();
}

// Moves a new pile that would appear in view to the nearest spot just outside the viewport. The
// pile's position and the content's rectangle are in the content's coordinates, so the viewport is
// converted to them first. When the content leaves no room beyond any edge, the pile stays where
// it is.
void Searching::KeepOutOfSight(QQuickItem* pile, QPointF spawn) const
{
    auto* content = ContentOf(_searchingScrollRect);
    const qreal w = pile->width();
    const qreal h = pile->height();
    const QRectF c = RectTransform(content).Rect();
    const qreal vw = _searchingScrollRect->width();
    const qreal vh = _searchingScrollRect->height();
    const QPointF contentPosition = RectTransform(content).LocalPosition();
    // Scrolling shifts the content, so the viewport's centre is the negated content position. With
    // the content at x = -100 and a viewport 400 wide, the view runs from -100 to 300.
    const qreal left = -contentPosition.x() - vw / 2;
    const qreal right = -contentPosition.x() + vw / 2;
    const qreal bottom = -contentPosition.y() - vh / 2;
    const qreal top = -contentPosition.y() + vh / 2;
    const QPointF p = RectTransform(pile).LocalPosition();
    // The view is widened by half a pile on each side, so a pile lying just outside it also counts
    // as seen.
    const bool seen = p.x() - w / 2 < right + w / 2 && p.x() + w / 2 > left - w / 2
        && p.y() - h / 2 < top + h / 2 && p.y() + h / 2 > bottom - h / 2;
    if (!seen)
        return;
    std::vector<QPointF> candidates;
    // An edge is offered only if the whole pile still fits in the content beyond it. With the view
    // from -100 to 300 and a pile 50 wide, the side spots are x = -125 and 325; from a spawn at x
    // = 150 they are 275 and 175 away, so the right one is nearer.
    if (left - w / 2 > c.x() + w / 2)
        candidates.emplace_back(left - w / 2, spawn.y());
    if (right + w / 2 < c.x() + c.width() - w / 2)
        candidates.emplace_back(right + w / 2, spawn.y());
    if (bottom - h / 2 > c.y() + h / 2)
        candidates.emplace_back(spawn.x(), bottom - h / 2);
    if (top + h / 2 < c.y() + c.height() - h / 2)
        candidates.emplace_back(spawn.x(), top + h / 2);
    if (candidates.empty())
        return;
    const auto distance
        = [spawn](QPointF point) { return std::hypot(point.x() - spawn.x(), point.y() - spawn.y()); };
    QPointF best = candidates.front();
    for (const QPointF& candidate : candidates) {
        if (distance(candidate) < distance(best))
            best = candidate;
    }
    RectTransform(pile).SetLocalPosition(best);
}

std::optional<UI::UITrashpile::ItemDrop> Searching::RandomizeDrop(
    const GameData::SearchDropSO& table, ItemType type)
{
    const auto rows = table.Drops();
    const auto row = rows.find(type);
    // A drawn item without a row of its own takes the default row.
    const GameData::SearchDropSO::Drop drop
        = row != rows.end() ? row->second : GameData::SearchDropSO::Drop {};
    const auto* info = _itemsDictSO->Find(type);
    if (info == nullptr) {
        Engine::Log::Error(std::string("Searching: the drop table ") + table.AssetName + " draws "
            + QMetaEnum::fromType<ItemType>().valueToKey(static_cast<int>(type)) + ", which is no item");
        return std::nullopt;
    }
    // Only stackable items draw a count; the others are single. Durability is likewise drawn just
    // for items that have it.
    const int count = info->IsStackable() ? Roll().Range(drop.Count.x, drop.Count.y) : 1;
    auto data = std::make_shared<ItemData>(type, 1.0F, count);
    if (info->HasDurability)
        data->SetDurability(Roll().Range(drop.Durability.x, drop.Durability.y));
    UI::UITrashpile::ItemDrop result;
    result.Data = std::move(data);
    result.Info = info;
    // The tile's drag events come back to this object, so the piles need not know about the bag or
    // its limit.
    result.OnDraggableStart = Engine::Callback<UI::UITrashpileItem*>(
        this, [this](UI::UITrashpileItem* tile) { OnDraggableSearchItemStart(tile); });
    result.OnDraggableDrop
        = Engine::Callback<std::shared_ptr<ItemData>, QPointF, UI::UITrashpile*, UI::UITrashpileItem*>(this,
            [this](const std::shared_ptr<ItemData>& item, QPointF position, UI::UITrashpile* pile,
                UI::UITrashpileItem* tile) { OnDraggableSearchItemDrop(item, position, pile, tile); });
    return result;
}

void Searching::DespawnTrashpile(std::size_t index)
{
    if (index >= _uiTrashpiles.size())
        return;
    // The pointer is copied before the erase, which would leave a reference into the container
    // dangling. An entry whose pile has already been destroyed is just removed.
    const QPointer<UI::UITrashpile> pile = _uiTrashpiles[index];
    _uiTrashpiles.erase(_uiTrashpiles.begin() + static_cast<std::ptrdiff_t>(index));
    if (!pile)
        return;
    pile->Disable();
    if (_trashpilePrefab && pile->Rect)
        _trashpilePrefab->Despawn(pile->Rect);
    // The pool may hand this pile out again, so it must not remain the active one that Close
    // forces to drop its tiles.
    if (_activeTrashpile == pile)
        _activeTrashpile.clear();
    emit nextPileChanged();
}

QQuickItem* Searching::NextPile() const
{
    // Goes from the newest pile to the oldest and takes the first whose amount is below 1. The
    // result is not stored, so code that changes the piles has to emit nextPileChanged.
    for (auto it = _uiTrashpiles.rbegin(); it != _uiTrashpiles.rend(); ++it) {
        if (*it && (*it)->PileAmount() < 1.0F)
            return (*it)->Rect;
    }
    return nullptr;
}

void Searching::OnTrashpileFinish(UI::UITrashpile* pile)
{
    // Remembered even when the bin turns out to be empty, because Close makes this pile drop what
    // it still holds.
    _activeTrashpile = pile;
    const auto can = Trashcan();
    if (!can)
        return;
    // Every finished pile costs the bin a random share: 0.5 less a draw of 0.1 leaves 0.4, and
    // another pile follows. At 0 or below no pile is added, but the game stays open so that the
    // tiles already found can still be taken.
    can->SetDurability(
        can->Durability() - Roll().Range(_minusTrashcanDurabilityRange.x, _minusTrashcanDurabilityRange.y));
    if (_trashcanDrawer)
        _trashcanDrawer->SetFill(can->Durability(), UI::UILineDrawer::FillType::EndFill,
            UI::ToColors(_trashcanDrawerColorArray), 0.5F);
    if (can->Durability() <= 0.0F) {
        ShowMessage(_trashcanEmpty, false);
        // No pile is spawned on this path, so the signal that SpawnTrashpile would send is sent
        // here.
        emit nextPileChanged();
        return;
    }
    SpawnTrashpile();
}

void Searching::OnDraggableSearchItemStart(UI::UITrashpileItem* tile)
{
    if (_onDragStart)
        _onDragStart->Play();
    if (_dragHere)
        _dragHere->setVisible(true);
    // During the drag the tile belongs to the game's root item instead of the scroll content, so
    // scrolling does not carry it along.
    if (auto* info = Info(Mode::Searching))
        MoveUnder(tile->Tile(), info->Gameobject);
}

void Searching::OnDraggableSearchItemDrop(
    const std::shared_ptr<ItemData>& item, QPointF position, UI::UITrashpile* pile, UI::UITrashpileItem* tile)
{
    if (_onDragEnd)
        _onDragEnd->Play();
    if (_dragHere)
        _dragHere->setVisible(false);
    // Without an authored drop zone no drop counts, and the tile goes back to the scroll content.
    auto* info = Info(Mode::Searching);
    QQuickItem* zone = info != nullptr ? info->SpawnZone.data() : nullptr;
    bool counts = false;
    if (zone != nullptr) {
        const RectTransform z(zone);
        const QRectF rect = z.Rect();
        // Only the height of the drop matters, not its x. For a zone at y = 300 whose top is 100
        // above that point, the border is 300 + 100 * 0.5 = 350: a drop at 340 counts and one at
        // 360 does not.
        counts = position.y() <= z.WorldPosition().y() + (rect.y() + rect.height()) * 0.5 && CanCollect();
    }
    if (!counts) {
        MoveUnder(tile->Tile(), ContentOf(_searchingScrollRect));
        return;
    }
    // The tile is settled in the bag before the count rises: reaching the capacity closes the panel,
    // which hands in and puts away every collected tile.
    _dropsCollected.push_back({item, tile});
    MoveUnder(tile->Tile(), zone);
    tile->AddCallbacks({}, {});
    // A settled tile must not be dragged again, or the same find could be counted twice. HandIn
    // makes it interactable again before it returns to the pool.
    tile->SetInteractable(false);
    if (pile != nullptr)
        pile->RemoveItem(tile);
    emit collected(1);
    _valueCollected.Set(_valueCollected.Value() + 1);
}

// --- Coins and bottles ----------------------------------------------------------------------------

void Searching::FixedStep()
{
    const auto& skills = GetPlayer().Leveling->Skills;
    const auto points = [&skills](SkillSO::Skill skill) {
        return skills.ContainsKey(skill) ? static_cast<float>(skills.At(skill)) : 0.0F;
    };
    float bonus = 0.0F;
    // Skill points raise the chance of each step: 10 points of Survival add 0.02 for bottles, 10
    // of Charisma add 0.03 for coins. An authored chance of 0.01 then becomes 0.03 or 0.04.
    if (_mode == Mode::CollectingBottle)
        bonus = points(SkillSO::Skill::Survival) * 0.002F;
    else if (_mode == Mode::Begging)
        bonus = points(SkillSO::Skill::Charisma) * 0.003F;
    // While the world's time stands still nothing new appears.
    if (_save->World->TimeScale().Value() <= 0.0F)
        return;
    const float r = Roll().Range(0.0F, 1.0F);
    const auto* info = Info(_mode);
    // Bins are played with the same updater running, but their piles come from SpawnTrashpile, so
    // nothing is spawned here in that mode.
    if (info != nullptr && r <= bonus + info->Chance
        && (_mode == Mode::Begging || _mode == Mode::CollectingBottle))
        SpawnSearchingPrefab(_mode);
}

void Searching::SpawnSearchingPrefab(Mode mode)
{
    auto* info = Info(mode);
    if (info == nullptr || !info->Pool || !info->SpawnZone)
        return;
    auto* item = info->Pool->Spawn(info->SpawnZone);
    auto* prefab = item != nullptr ? item->findChild<UI::UISearchingPrefab*>() : nullptr;
    // An incomplete template is returned to its pool at once; without a collider it could not be
    // registered or caught.
    if (prefab == nullptr || !prefab->Collider || !prefab->Animation) {
        Engine::Log::Error(
            "Searching: a catchable template lacks its UISearchingPrefab, collider or animation");
        if (item != nullptr)
            info->Pool->Despawn(item);
        return;
    }
    const RectTransform zone(info->SpawnZone);
    const QRectF rect = zone.Rect();
    // The corners are converted to world coordinates because the spawned item is placed by its
    // world position.
    const QPointF lower = zone.LocalToWorld({rect.x(), rect.y()});
    const QPointF upper = zone.LocalToWorld({rect.x() + rect.width(), rect.y() + rect.height()});
    RectTransform transform(item);
    if (mode == Mode::CollectingBottle) {
        const float x = Roll().Range(static_cast<float>(lower.x()), static_cast<float>(upper.x()));
        const float y = Roll().Range(static_cast<float>(lower.y()), static_cast<float>(upper.y()));
        transform.SetWorldPosition({x, y});
        transform.SetLocalRotation(Roll().Range(0, 360));
        if (!_bottleSprites.isEmpty() && prefab->Image) {
            const int index = Roll().Range(0, static_cast<int>(_bottleSprites.size()));
            UI::SetSprite(
                prefab->Image, UI::ArtUrl("search/" + _bottleSprites[index].toStdString() + ".svg"));
        }
    } else {
        // Coins start at a random x across the zone but all at the zone's own height.
        const float x = Roll().Range(static_cast<float>(lower.x()), static_cast<float>(upper.x()));
        transform.SetWorldPosition({x, zone.WorldPosition().y()});
        // The pattern takes its start from where the item stands, so this has to come after the
        // move and before Play.
        prefab->Animation->GetPattern()->RefreshStartPosition();
    }
    prefab->Animation->Play();
    Engine::Collider2D* collider = prefab->Collider;
    // Pooled items come back with their subscription still in place. The flag keeps each of them
    // to one handler; otherwise every reuse would add another.
    if (!prefab->IsInitialized) {
        prefab->IsInitialized = true;
        prefab->Animation->Settings()->OnAnimationEnd.Subscribe(
            this, [this, collider] { DespawnSearchingPrefab(collider); });
    }
    _uiPrefabs[collider] = {prefab, item, info->Pool};
}

bool Searching::DespawnSearchingPrefab(Engine::Collider2D* collider)
{
    const auto it = _uiPrefabs.find(collider);
    if (it == _uiPrefabs.end())
        return false;
    const LivePrefab live = it->second;
    // The entry is copied and erased before Stop, so if stopping raised the animation's end, the
    // nested call would find nothing and the item would not go back to the pool twice.
    _uiPrefabs.erase(it);
    if (live.Prefab && live.Prefab->Animation)
        live.Prefab->Animation->Stop();
    if (live.Pool && live.Item)
        live.Pool->Despawn(live.Item);
    return true;
}

void Searching::SearchingPrefabCatch(Engine::Collider2D* other)
{
    // A collider that is not registered, or was already taken, gives nothing. A registered one
    // disappears even when the limit leaves no room for its award.
    if (!DespawnSearchingPrefab(other) || !CanCollect())
        return;
    const auto* info = Info(_mode);
    if (info == nullptr)
        return;
    const float r = Roll().Range(0.0F, 1.0F);
    // One roll is compared with the awards in their authored order and the first one reached wins,
    // so the rarest must come first. With thresholds 0.9 and 0, a roll of 0.95 takes the first and
    // 0.5 the second; in reverse order the 0 would win each time.
    for (const auto* award : info->Awards) {
        if (award == nullptr || r < award->RollRequired)
            continue;
        const int amount = Roll().Range(award->AwardRange.x(), award->AwardRange.y());
        emit collected(amount);
        // This can reach the limit and close the game before the call returns.
        _valueCollected.Set(_valueCollected.Value() + amount);
        _experianceAchived += Roll().Range(award->ExperianceRange.x(), award->ExperianceRange.y());
        if (award->Sound)
            award->Sound->Play();
        return;
    }
}

// --- Counter, closing and the clock ---------------------------------------------------------------

void Searching::OnCollectedUpdated()
{
    if (auto* info = Info(_mode); info != nullptr && _collectedTmp) {
        _collectedTmp->setProperty("arguments",
            QVariantMap {{QStringLiteral("ValueCollected"), QString::number(_valueCollected.Value())},
                {QStringLiteral("MaxValueCanCollect"), QString::number(_maxValueCanCollect)}});
        _collectedTmp->setProperty("caption", info->CollectedString);
    }
    if (_collectedAnimation)
        _collectedAnimation->Replay();
    emit valueCollectedChanged();
    if (CanCollect())
        return;
    // A catch can overshoot the limit: 21 of 22 plus an award of 3 makes 24. The counter is set
    // back to 22, so no more is handed in than fits.
    if (_valueCollected.Value() != _maxValueCanCollect) {
        // Its own notification closes the panel.
        _valueCollected.Set(_maxValueCanCollect);
        return;
    }
    ShowMessage(_inventoryNoSpace, true);
    Close();
}

void Searching::Close()
{
    if (!_isActive)
        return;
    // Cleared first, so a nested Close, for instance from a last drop that reaches the limit,
    // returns at once and the finds are not handed in twice.
    SetActive(false);
    if (_animator) {
        // The closing animation ends later, when the player's panel may already be gone, hence the
        // guarded pointer.
        QPointer<UI::UIPlayer> player = _uiPlayer;
        _animator->Close(Engine::Callback<>(this, [player] {
            if (player)
                player->RestoreAttributesParent();
        }));
    }
    _updater.Dispose();
    _timeHandler->Pop(objectName().toStdString());

    if (_mode == Mode::Searching && _activeTrashpile) {
        // Comes before the hand-in, so that a tile dropped into the zone by this call would still
        // reach the bag.
        _activeTrashpile->ForceDropAll();
        _activeTrashpile.clear();
    }
    if (_valueCollected.Value() >= 1)
        HandIn();
    if (_mode == Mode::Searching) {
        // Each call removes the front entry even if its pile has been destroyed, so the loop ends.
        while (!_uiTrashpiles.empty())
            DespawnTrashpile(0);
    }
    // The experience gathered so far is paid in one sum and then cleared, so that it is not paid
    // again.
    if (_experianceAchived > 0)
        GetPlayer().Leveling->AddExperiance(_experianceAchived);
    _experianceAchived = 0;
}

void Searching::HandIn()
{
    auto& player = GetPlayer();
    switch (_mode) {
    case Mode::Searching: {
        for (const DropCollected& drop : _dropsCollected) {
            const auto* info = _itemsDictSO->Find(drop.Data->Type);
            // An item without a record is not added to the bag, but its tile is still put away
            // below.
            if (info != nullptr)
                player.Inventory->AddItem(*drop.Data, info->IsStackable(), info->MaxCount);
            if (drop.UiItem) {
                drop.UiItem->SetInteractable(true);
                drop.UiItem->Disable();
                if (_itemPool && drop.UiItem->Tile())
                    _itemPool->Despawn(drop.UiItem->Tile());
            }
        }
        _dropsCollected.clear();
        break;
    }
    case Mode::Begging:
        if (auto* info = Info(_mode); info != nullptr && info->Draggable)
            info->Draggable->Trigger(false);
        // Begging has no limit of its own, so a plain int sum could overflow here.
        player.Money.Set(Saturating::Add(player.Money.Value(), _valueCollected.Value()));
        break;
    case Mode::CollectingBottle: {
        if (auto* info = Info(_mode); info != nullptr && info->Draggable)
            info->Draggable->Trigger(false);
        const auto* bottle = _itemsDictSO->Find(_bottleItemSO);
        const bool stackable = bottle != nullptr && bottle->IsStackable();
        const int max = BottlesMax();
        // Bottles go in as separate portions, the last one holding the rest. If BOTTLE_PORTION
        // were 5, 12 bottles would be added as 5, 5 and 2.
        for (int n = _valueCollected.Value(); n > 0; n -= BOTTLE_PORTION) {
            ItemData portion(_bottleItemSO, 1.0F, std::min(n, BOTTLE_PORTION));
            player.Inventory->AddItem(portion, stackable, max);
        }
        break;
    }
    }
}

void Searching::UpdateTime(int minuteOfDay)
{
    // Minutes since midnight become hours and minutes: 605 is shown as 10:05.
    UI::SetText(_timeTmp, QString::asprintf("%02d:%02d", minuteOfDay / 60, minuteOfDay % 60));
}

} // namespace tamzo::Gameplay
