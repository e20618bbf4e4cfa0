#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "game/model/character/ItemData.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamzo::GameData {
class ItemSO;
}

namespace tamzo::UI {

class Draggable;

/// One find lying on a dug-through trash pile: its picture and count, and the drag that carries it down
/// into the bag. A press arms the shared drag for the tile; the release (or a forced drop) ends it and
/// reports where the finger let go.
class UITrashpileItem : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The item that moves with the finger: the tile itself.
    Q_PROPERTY(QQuickItem* tile MEMBER _tile REQUIRED)
    /// The item type's name, which is also the name of its picture.
    Q_PROPERTY(QString itemName READ ItemName NOTIFY itemChanged)
    Q_PROPERTY(int count READ Count NOTIFY itemChanged)
    Q_PROPERTY(float durability READ Durability NOTIFY itemChanged)
    Q_PROPERTY(bool interactable READ Interactable NOTIFY interactableChanged)
    Q_PROPERTY(bool dragging READ Dragging NOTIFY draggingChanged)

public:
    /// How far the finger moves before the tile comes along, in dp.
    static constexpr float DRAG_DISTANCE = 4.0F;

    using Behaviour::Behaviour;

    void InitializeDraggable(Draggable* draggable, QQuickItem* clampRect);
    void Initialize(std::shared_ptr<Gameplay::ItemData> data, const GameData::ItemSO* info);
    /// Replaces the drag's callbacks: once the tile starts to follow the finger, and where it was let go.
    void AddCallbacks(Engine::Callback<UITrashpileItem*> onDragStart, Engine::Callback<QPointF> onDrop);
    /// Ends a running drag as a release would; nothing when none runs.
    void ForceDraggableDrop();
    /// Forgets the item and the callbacks: the tile goes back to its pool.
    void Disable();
    void SetInteractable(bool state);

    Q_INVOKABLE void OnPointerDown();
    Q_INVOKABLE void OnPointerUp();

    [[nodiscard]] QQuickItem* Tile() const { return _tile; }
    [[nodiscard]] const std::shared_ptr<Gameplay::ItemData>& Data() const { return _data; }
    [[nodiscard]] const GameData::ItemSO* Info() const { return _info; }
    [[nodiscard]] QString ItemName() const;
    [[nodiscard]] int Count() const;
    [[nodiscard]] float Durability() const;
    [[nodiscard]] bool Interactable() const { return _interactable; }
    [[nodiscard]] bool Dragging() const { return _armed; }

signals:
    void itemChanged();
    void interactableChanged();
    void draggingChanged();

private:
    void SetArmed(bool armed);

    QPointer<QQuickItem> _tile;
    QPointer<Draggable> _draggable;
    QPointer<QQuickItem> _clampRect;
    std::shared_ptr<Gameplay::ItemData> _data;
    const GameData::ItemSO* _info = nullptr;
    Engine::Callback<UITrashpileItem*> _onDragStart;
    Engine::Callback<QPointF> _onDrop;
    bool _interactable = true;
    bool _armed = false;
};

} // namespace tamzo::UI
