#pragma once

#include "engine/core/Callback.h"
#include "engine/platform/audio/AudioManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "engine/scene/Label.h"
#include "game/activities/inventory/ChooseConfig.h"
#include "game/model/character/InventoryData.h"
#include "game/model/character/ItemData.h"
#include "game/model/config/ItemSO.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/ui/pointer/Draggable.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tamzo::Animations {
class PanelAnimator;
}
namespace tamzo::Engine {
class ObjectPool;
}
namespace tamzo::UI {
class ScrollSnap;
class UIItem;
class UIPlayer;
} // namespace tamzo::UI

namespace tamzo::Gameplay {

class ChangeNameAndDestintyTrigger;
class DidAdorirMachine;
class ItemInfo;
class ShowMessageTrigger;
class WeatherSystem;

/// The character's bag: the panel that shows what is carried, worn and equipped, and the rules of what
/// wearing, equipping and using an item does.
///
/// Worn clothes and accessories give their per-minute rates, reputation bonuses, unlocks and modifiers
/// for as long as they are on and not broken, and wear out with game time. Items move by buttons (item
/// information's action) and by dragging tiles: onto a slot above the line to wear or equip, onto
/// another tile to swap, anywhere else in the bag to put away. Other features ask the player to pick an
/// item through `OpenChooseItem`. Every move keeps each item in exactly one place.
class CharacterInventory : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_MOC_INCLUDE("engine/scene/ObjectPool.h")
    Q_MOC_INCLUDE("framework/ui/ScrollSnap.h")
    Q_MOC_INCLUDE("game/activities/inventory/ItemInfo.h")
    Q_MOC_INCLUDE("game/activities/phone/DidAdorirMachine.h")
    Q_MOC_INCLUDE("game/simulation/actions/triggers/ChangeNameAndDestintyTrigger.h")
    Q_MOC_INCLUDE("game/simulation/actions/triggers/ShowMessageTrigger.h")
    Q_MOC_INCLUDE("game/simulation/world/WeatherSystem.h")
    Q_MOC_INCLUDE("game/ui/hud/UIPlayer.h")
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    /// The phone that a handset opens when used; null where the scene has none.
    Q_PROPERTY(tamzo::Gameplay::DidAdorirMachine* didAdorir MEMBER _didAdorir REQUIRED)
    /// The rectangle that bounds a dragged tile.
    Q_PROPERTY(QQuickItem* draggableClampRect MEMBER _draggableClampRect REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::ItemInfo* itemInfo MEMBER _itemInfo REQUIRED)
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(tamzo::UI::UIPlayer* uiPlayer MEMBER _uiPlayer REQUIRED)
    /// Page 0 the clothes, page 1 the accessories.
    Q_PROPERTY(tamzo::UI::ScrollSnap* scrollSnap MEMBER _scrollSnap REQUIRED)
    Q_PROPERTY(tamzo::Engine::ObjectPool* uiItemsPool MEMBER _uiItemsPool REQUIRED)
    /// Placement name ("Inventory", "Cloth", "Accessories") to the container of its tiles.
    Q_PROPERTY(QVariantMap placements READ Placements WRITE SetPlacements REQUIRED)
    /// Cloth slot name ("Head", "Body", "Leg", "Feet") to the frame that holds the worn item's tile.
    Q_PROPERTY(QVariantMap clothSlots READ ClothSlots WRITE SetClothSlots REQUIRED)
    /// Where returned tiles are parked.
    Q_PROPERTY(QQuickItem* unactibePlacement MEMBER _unactibePlacement REQUIRED)
    /// Holds the tile being dragged, above everything else of the panel.
    Q_PROPERTY(QQuickItem* onDragContainer MEMBER _onDragContainer REQUIRED)
    /// Keeps a dragged tile's place in its container.
    Q_PROPERTY(QQuickItem* emptyItem MEMBER _emptyItem REQUIRED)
    /// A tile dropped above this marker is worn or equipped.
    Q_PROPERTY(QQuickItem* equipedZoneY MEMBER _equipedZoneY REQUIRED)
    /// The header shown while the player is asked to pick an item, and its text.
    Q_PROPERTY(QQuickItem* choose MEMBER _choose REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* chooseTmp MEMBER _chooseTmp REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::ShowMessageTrigger* showMessage MEMBER _showMessage REQUIRED)
    /// "Table/key" of the "|"-separated refusals when there is no room.
    Q_PROPERTY(QString noFreeSpace MEMBER _noFreeSpace REQUIRED)
    /// Recomputes the rain's drain when rain protection goes on or off; null where the scene has none.
    Q_PROPERTY(tamzo::Gameplay::WeatherSystem* weatherSystem MEMBER _weatherSystem REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::ChangeNameAndDestintyTrigger* characterRenameTrigger MEMBER
            _characterRenameTrigger REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::CharacterInventory::InventoryMode inventoryMode READ Mode NOTIFY modeChanged)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY openChanged)
    /// How many stacks the bag holds, and at most.
    Q_PROPERTY(int storageCount READ StorageCount NOTIFY storageCountChanged)
    Q_PROPERTY(int storageMax READ StorageMax CONSTANT)

public:
    using Item = std::shared_ptr<ItemData>;
    using ItemType = GameData::ItemSO::ItemType;
    using ActionType = GameData::ItemSO::ActionType;
    using ClothSlot = InventoryData::ClothSlot;
    using Placement = InventoryData::Placement;
    using ChooseConfig = Gameplay::ChooseConfig;

    enum class InventoryMode
    {
        Casual = 0,
        ChooseItem = 1,
    };
    Q_ENUM(InventoryMode)

    /// How near, in dp, a drop must come to a tile to swap with it (strictly less).
    static constexpr int NEAREST_ITEM_DISTANCE = 25;
    /// Each point of Tenacity slows the wear of what is worn by this share.
    static constexpr float WEAR_PER_TENACITY_POINT = 0.03F;

    explicit CharacterInventory(QObject* parent = nullptr);
    ~CharacterInventory() override;

    /// Which cloth slot each wearing action dresses.
    static const tsl::ordered_map<ActionType, ClothSlot>& ClothsActions();

    void Initialize() override;

    /// Opens the bag to look, sort and use.
    Q_INVOKABLE void Open();
    /// Closes it; asked to pick an item, that is a refusal.
    Q_INVOKABLE void Close();
    /// Opens the bag (or keeps it open) and asks the player to pick one of the items that the request's
    /// filters let through; the others are greyed out. The request's handlers are taken as they are now.
    void OpenChooseItem(const ChooseConfig& config);
    /// Item information's action button: equip, wear or take off (`Equip`, `WearTo…`), or use (`Use`).
    void PerformAction(ActionType action, const Item& item);
    /// Wears `item` in `slot` as a drop on that slot would.
    void WearCloth(const Item& item, ClothSlot slot);

    /// What the tiles report: a tap, the start of a drag, and its drop at a world position.
    void OnItemClick(const Item& item);
    void StartDraggableItem(const Item& item);
    void DraggableStoped(QPointF position);

    [[nodiscard]] InventoryMode Mode() const { return _inventoryMode; }
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] int StorageCount() const;
    [[nodiscard]] static int StorageMax() { return InventoryData::STORAGE_MAX; }
    /// The tile that shows `item`, or null.
    [[nodiscard]] UI::UIItem* TileOf(const Item& item) const;
    [[nodiscard]] QVariantMap Placements() const { return _authoredPlacements; }
    void SetPlacements(const QVariantMap& placements);
    [[nodiscard]] QVariantMap ClothSlots() const { return _authoredClothSlots; }
    void SetClothSlots(const QVariantMap& frames);

    /// True while the items kept from the last game are put back on at start: no item sounds.
    bool IsAudioMuted = false;

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<UI::Draggable> _draggable {this, "draggable"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};
    Engine::Inject<GameData::ItemsDictSO> _itemsSO {this, "itemsSO"};
    Engine::Inject<Engine::AudioManager> _audio {this, "audio"};

signals:
    void modeChanged();
    void openChanged();
    void storageCountChanged();

private:
    [[nodiscard]] Player& GetPlayer() const { return *_save->Player; }
    [[nodiscard]] InventoryData& Inventory() const { return *_save->Player->Inventory; }
    [[nodiscard]] const GameData::ItemSO* FindItem(ItemType type) const;

    // What an item does to the character.
    void GiveEffect(bool state, const Item& item, bool isEquipable);
    void GiveEquipEffects(float sign, const GameData::ItemSO& itemSO);
    void RunOnUse(const Item& item, const GameData::ItemSO& itemSO);
    void UpdateDurabilityText();
    void UpdatePoisonChance();
    void PlaySound(GameData::AudioLibraryKeys::AudioLibrarySounds sound) const;
    void ShowMessage(const std::string& reference, bool randomPart) const;
    void OnTimeElapsed(int minutes);

    // Tiles following the collections.
    void SubscribeCollections();
    void OnAdded(const Item& item, Placement placement);
    void OnRemoved(const Item& item, Placement placement);
    void MakeTile(const Item& item, Placement placement);
    void ReturnTile(const Item& item);
    void SetAllInteractable(bool state);

    // Moving items between places.
    /// `position` is where the tile was dropped; by button there is none, and nothing is swapped by place.
    void EquipOrWear(const Item& item, std::optional<QPointF> position);
    void WearCloth(const Item& item, ClothSlot slot, std::optional<QPointF> position);
    void EquipAccessory(const Item& item, std::optional<QPointF> position);
    void MoveToInventory(const Item& item);
    void MoveItem(const Item& item, Placement placement);
    void MoveItem(const Item& item, Placement placement, int siblingIndex);
    void ReplaceItems(const Item& first, const Item& second);
    void ResetUIItem(const Item& item);
    /// Where `item` is and at which place of its list (for clothes: its slot), or none.
    [[nodiscard]] std::optional<std::pair<Placement, int>> PlacementOf(const Item& item) const;
    void LeavePlacement(const Item& item, Placement placement);
    /// Puts `item` into `placement` at `index`; answers false, changing nothing, when there is no room.
    bool JoinPlacement(const Item& item, Placement placement, int index);
    /// Puts every tile in its container in the order of its list, and each worn one in its slot's frame.
    void LayoutTiles();
    void RefuseNoSpace(const Item& item);
    [[nodiscard]] std::optional<Item> GetNearestItemTo(
        const std::vector<Item>& items, QPointF position, const Item& excluded) const;
    [[nodiscard]] double DistanceTo(const Item& item, QPointF position) const;
    [[nodiscard]] std::vector<Item> WornItems() const;
    [[nodiscard]] QQuickItem* ContainerOf(Placement placement, const Item& item) const;
    void LogCounts() const;

    void CloseInventory(bool reportCancel);
    void SetMode(InventoryMode mode);

    tsl::ordered_map<Item, QPointer<UI::UIItem>> _uiItems;
    int _nearestItemDistance = NEAREST_ITEM_DISTANCE;
    Engine::Callback<Item> _onChoosedItem;
    Engine::Callback<> _onChoosedCancel;
    Item _itemBeingDragged;
    bool _ignoreUiItemsCollectionChanged = false;
    InventoryMode _inventoryMode = InventoryMode::Casual;
    /// Whether the bag holds a pause on the clock; it holds at most one.
    bool _holdsPause = false;
    bool _initialized = false;

    QPointer<DidAdorirMachine> _didAdorir;
    QPointer<QQuickItem> _draggableClampRect;
    QPointer<ItemInfo> _itemInfo;
    QPointer<Animations::PanelAnimator> _panelAnimator;
    QPointer<UI::UIPlayer> _uiPlayer;
    QPointer<UI::ScrollSnap> _scrollSnap;
    QPointer<Engine::ObjectPool> _uiItemsPool;
    QVariantMap _authoredPlacements;
    tsl::ordered_map<Placement, QPointer<QQuickItem>> _placements;
    QVariantMap _authoredClothSlots;
    tsl::ordered_map<ClothSlot, QPointer<QQuickItem>> _clothSlots;
    QPointer<QQuickItem> _unactibePlacement;
    QPointer<QQuickItem> _onDragContainer;
    QPointer<QQuickItem> _emptyItem;
    QPointer<QQuickItem> _equipedZoneY;
    QPointer<QQuickItem> _choose;
    QPointer<Engine::Label> _chooseTmp;
    QPointer<ShowMessageTrigger> _showMessage;
    QString _noFreeSpace;
    QPointer<WeatherSystem> _weatherSystem;
    QPointer<ChangeNameAndDestintyTrigger> _characterRenameTrigger;
};

} // namespace tamzo::Gameplay
