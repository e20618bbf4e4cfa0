#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "game/model/character/ItemData.h"
#include "game/model/config/FloatPair.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace tamzo::Engine {
class Label;
class ObjectPool;
} // namespace tamzo::Engine

namespace tamzo::GameData {
class ItemSO;
}

namespace tamzo::UI {

class ButtonEventTrigger;
class Draggable;
class UILineDrawer;
class UITrashpileItem;

/// A heap of rubbish in a yard: every tap digs a random share deeper, a ring and a percentage show how
/// far, and once it is dug through its finds come out as tiles to drag away.
class UITrashpile : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("engine/scene/Label.h")
    Q_MOC_INCLUDE("engine/scene/ObjectPool.h")
    Q_MOC_INCLUDE("framework/ui/ButtonEventTrigger.h")
    Q_MOC_INCLUDE("game/ui/widgets/UILineDrawer.h")
    /// The pile's own item, which the searching screen places and measures.
    Q_PROPERTY(QQuickItem* rect MEMBER Rect REQUIRED)
    /// Pool of find tiles.
    Q_PROPERTY(tamzo::Engine::ObjectPool* itemPrefab MEMBER _itemPrefab REQUIRED)
    Q_PROPERTY(tamzo::UI::ButtonEventTrigger* button MEMBER _button REQUIRED)
    /// The heap's picture, turned a little differently for every pile.
    Q_PROPERTY(QQuickItem* image MEMBER _image REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* pileProcentageTmp MEMBER _pileProcentageTmp REQUIRED)
    /// Holder of the progress ring, hidden once the pile is dug through.
    Q_PROPERTY(QQuickItem* durability MEMBER _durability REQUIRED)
    Q_PROPERTY(tamzo::UI::UILineDrawer* drawer MEMBER _drawer REQUIRED)
    Q_PROPERTY(QList<QColor> colorArray MEMBER _colorArray REQUIRED)
    Q_PROPERTY(QQuickItem* itemsContainer MEMBER _itemsContainer REQUIRED)
    /// How far the pile is dug, 0 to 1.
    Q_PROPERTY(float pileAmount READ PileAmount NOTIFY pileAmountChanged)

public:
    /// One find of the pile: the item, its configuration, and what its tile's drag reports to.
    struct ItemDrop
    {
        std::shared_ptr<Gameplay::ItemData> Data;
        const GameData::ItemSO* Info = nullptr;
        Engine::Callback<UITrashpileItem*> OnDraggableStart;
        Engine::Callback<std::shared_ptr<Gameplay::ItemData>, QPointF, UITrashpile*, UITrashpileItem*>
            OnDraggableDrop;
    };

    /// Seconds the ring takes to catch up with a tap.
    static constexpr float FILL_SECONDS = 0.5F;

    using Behaviour::Behaviour;

    void Initialize(std::vector<ItemDrop> drops, Draggable* draggable, QQuickItem* clampRect,
        QVector3D rotation, GameData::FloatPair clickRange, Engine::Callback<UITrashpile*> onFinish);
    /// One dig; nothing once the pile is dug through.
    Q_INVOKABLE void Click();
    void RemoveItem(UITrashpileItem* tile);
    /// Ends a tile's running drag as a release would.
    void ForceDropAll();
    /// Puts the pile's tiles away and makes it diggable again, for the pool.
    void Disable();

    [[nodiscard]] float PileAmount() const { return _pileAmount; }
    [[nodiscard]] const std::vector<QPointer<UITrashpileItem>>& Items() const { return _uiItems; }
    [[nodiscard]] const std::vector<ItemDrop>& Drops() const { return _drop; }

    QPointer<QQuickItem> Rect;

signals:
    void pileAmountChanged();

private:
    void ShowAmount(float duration);
    void SpawnDrops();

    std::vector<QPointer<UITrashpileItem>> _uiItems;
    std::vector<ItemDrop> _drop;
    QPointer<QQuickItem> _clampRect;
    QPointer<Draggable> _draggable;
    float _pileAmount = 0.0F;
    GameData::FloatPair _pileClickRange;
    Engine::Callback<UITrashpile*> _onTrashpileFinish;
    QPointer<Engine::ObjectPool> _itemPrefab;
    QPointer<ButtonEventTrigger> _button;
    QPointer<QQuickItem> _image;
    QPointer<Engine::Label> _pileProcentageTmp;
    QPointer<QQuickItem> _durability;
    QPointer<UILineDrawer> _drawer;
    QList<QColor> _colorArray;
    QPointer<QQuickItem> _itemsContainer;
};

} // namespace tamzo::UI
