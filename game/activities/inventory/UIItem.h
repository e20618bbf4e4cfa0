#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Inject.h"
#include "engine/scene/Label.h"
#include "engine/scene/Widget.h"
#include "game/model/character/InventoryData.h"
#include "game/model/character/ItemData.h"
#include "game/model/config/ItemSO.h"
#include "game/model/config/RarityDictSO.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamzo::Audio {
class SoundPlayer;
}
namespace tamzo::Gameplay {
class DraggableTrigger;
}

namespace tamzo::UI {

class UILineDrawer;
class UITextButton;
class Draggable;

/// The tile of one item, in the bag, in shops, in recipes and in trash piles: its picture on the colour
/// of its rarity, the size of its stack, a ring that shows how worn it is (or a mark when it is broken),
/// and, where the tile may be dragged, the drag's start and drop.
class UIItem : public Engine::Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/simulation/actions/triggers/DraggableTrigger.h")
    Q_MOC_INCLUDE("game/ui/audio/SoundPlayer.h")
    Q_MOC_INCLUDE("game/ui/widgets/UILineDrawer.h")
    Q_MOC_INCLUDE("game/ui/widgets/UITextButton.h")
    Q_PROPERTY(QQuickItem* imageRect MEMBER _imageRect REQUIRED)
    Q_PROPERTY(QQuickItem* image MEMBER _image REQUIRED)
    Q_PROPERTY(QQuickItem* background MEMBER _background REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* name MEMBER _name)
    Q_PROPERTY(tamzo::Engine::Label* count MEMBER _count REQUIRED)
    Q_PROPERTY(QList<QColor> durabilityColors MEMBER _durabilityColors REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::DraggableTrigger* draggableTrigger MEMBER _draggableTrigger)
    Q_PROPERTY(tamzo::UI::UILineDrawer* lineDrawer MEMBER _lineDrawer REQUIRED)
    Q_PROPERTY(QQuickItem* broken MEMBER _broken REQUIRED)
    Q_PROPERTY(QQuickItem* durability MEMBER _durability REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* durabilityTmp MEMBER _durabilityTmp)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* soundPlayer MEMBER _soundPlayer)
    Q_PROPERTY(tamzo::UI::UITextButton* uiButton MEMBER _uiButton REQUIRED)
    /// The item's type by name, for scenes and scenarios that look for a tile ("" when the tile is free).
    Q_PROPERTY(QString itemName READ ItemName NOTIFY itemChanged)
    Q_PROPERTY(bool isBeingDragged READ IsBeingDragged NOTIFY isBeingDraggedChanged)

public:
    using Item = std::shared_ptr<Gameplay::ItemData>;

    /// Whether tiles show what is left of an item as a percentage; set from the worn accessories.
    static Engine::ReactiveProperty<bool>& ShowDurabilityText();
    /// How long the wear ring takes to follow a change, in seconds.
    static constexpr float DURABILITY_FILL_SECONDS = 0.4F;

    explicit UIItem(QQuickItem* parent = nullptr);
    ~UIItem() override;

    /// Shows `item` as a `itemSO`, once: the count and the wear as they are now.
    void Initialize(const Item& item, const GameData::ItemSO& itemSO);
    /// Follows the item's count and wear until `Unsubscribe`.
    void Subscribe();
    void Unsubscribe();
    /// What a tap calls, what a drag's start calls (with the item) and what its drop calls (with the
    /// world position of the finger).
    void AddCallbacks(
        Engine::Callback<Item> onClick, Engine::Callback<Item> onDragStart, Engine::Callback<QPointF> onDrop);
    void InitializeDraggable(Draggable* draggable, QQuickItem* clampRect);
    /// Whether the tile takes taps; with `graphic`, its look follows.
    void SetInteractable(bool state, bool graphic);
    /// Button state, picture alpha and background colour: dimmed and darker when off.
    void SetInteractableGraphic(bool state);
    /// The tile's button: a press arms the drag (where the tile may be dragged), a release ends it, and a
    /// tap that was no drag reports the click.
    Q_INVOKABLE void OnPointerDown();
    Q_INVOKABLE void OnPointerUp();
    Q_INVOKABLE void OnClick();
    void OnCountChanged(int count);
    void OnDurabilityChanged(float durability);
    /// Ends a running drag at once.
    void ForceDraggableDrop();
    /// Detaches the tile from its item and callbacks before it returns to its pool.
    void Disable();

    [[nodiscard]] const Item& ItemData() const { return _itemData; }
    [[nodiscard]] const GameData::ItemSO* ItemSO() const { return _itemSO; }
    [[nodiscard]] bool IsBeingDragged() const { return _isBeingDragged; }
    [[nodiscard]] QString ItemName() const;
    [[nodiscard]] bool IsInteractable() const;

    /// Where the tile's item sits; the inventory keeps it.
    Gameplay::InventoryData::Placement Placement = Gameplay::InventoryData::Placement::Inventory;
    Engine::Subject<int> OnCountChangedEvent;
    Engine::Subject<float> OnDurabilityChangedEvent;

    Engine::Inject<GameData::RarityDictSO> _rarityColors {this, "rarityColors"};

signals:
    void itemChanged();
    void isBeingDraggedChanged();

private:
    void SetBeingDragged(bool state);
    [[nodiscard]] QColor RarityColor() const;

    Engine::Lifetime _disposables;
    Engine::Lifetime _durabilityDisposable;
    /// Connections to the drag trigger's events, cut by `Disable`.
    Engine::Lifetime _dragCallbacks;
    bool _isBeingDragged = false;
    /// The press that ends in a drop is no tap.
    bool _droppedSincePress = false;
    const GameData::ItemSO* _itemSO = nullptr;
    Item _itemData;
    Engine::Callback<Item> _onClick;

    QPointer<QQuickItem> _imageRect;
    QPointer<QQuickItem> _image;
    QPointer<QQuickItem> _background;
    QPointer<Engine::Label> _name;
    QPointer<Engine::Label> _count;
    QList<QColor> _durabilityColors;
    QPointer<Gameplay::DraggableTrigger> _draggableTrigger;
    QPointer<UILineDrawer> _lineDrawer;
    QPointer<QQuickItem> _broken;
    QPointer<QQuickItem> _durability;
    QPointer<Engine::Label> _durabilityTmp;
    QPointer<Audio::SoundPlayer> _soundPlayer;
    QPointer<UITextButton> _uiButton;
};

} // namespace tamzo::UI
