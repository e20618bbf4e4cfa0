/*
 * Connects one find's tile to the `Draggable` it is given. A press sets `_armed` and starts the
 * drag, while a release, a forced drop or `Disable` all end it through `ForceDraggableDrop`.
 * `_armed` lets one press lead to at most one stop, and also backs the `dragging` property.
 */
#include "game/ui/rows/UITrashpileItem.h"

#include "game/model/config/ItemSO.h"
#include "game/ui/pointer/Draggable.h"

#include <QMetaEnum>

namespace tamzo::UI {

void UITrashpileItem::InitializeDraggable(Draggable* draggable, QQuickItem* clampRect)
{
    _draggable = draggable;
    _clampRect = clampRect;
}

void UITrashpileItem::Initialize(std::shared_ptr<Gameplay::ItemData> data, const GameData::ItemSO* info)
{
    _data = std::move(data);
    _info = info;
    emit itemChanged();
}

void UITrashpileItem::AddCallbacks(
    Engine::Callback<UITrashpileItem*> onDragStart, Engine::Callback<QPointF> onDrop)
{
    _onDragStart = std::move(onDragStart);
    _onDrop = std::move(onDrop);
}

void UITrashpileItem::SetInteractable(bool state)
{
    if (_interactable == state)
        return;
    _interactable = state;
    emit interactableChanged();
}

void UITrashpileItem::SetArmed(bool armed)
{
    if (_armed == armed)
        return;
    _armed = armed;
    emit draggingChanged();
}

void UITrashpileItem::OnPointerDown()
{
    if (!_interactable || !_draggable || !_tile || _armed)
        return;
    SetArmed(true);
    // The lambda reads `_onDragStart` when the drag begins, not at the press, so it uses the
    // callback held at that moment.
    _draggable->SetDraggable(DRAG_DISTANCE, _tile, _clampRect, Draggable::MoveClamp::Free,
        Engine::Callback<>(this, [this] { _onDragStart(this); }));
}

void UITrashpileItem::OnPointerUp()
{
    ForceDraggableDrop();
}

void UITrashpileItem::ForceDraggableDrop()
{
    if (!_armed)
        return;
    // Disarmed before the stop, so a release that follows a forced drop returns at the check
    // above. If the shared drag is already gone, the tile is still disarmed but no drop is
    // reported.
    SetArmed(false);
    if (!_draggable)
        return;
    _draggable->DraggableStop(
        Engine::Callback<QPointF>(this, [this](QPointF position) { _onDrop(position); }));
}

void UITrashpileItem::Disable()
{
    // A tile put away mid-drag lets go of the finger without reporting a drop.
    _onDragStart.Reset();
    // Both resets must precede the forced drop, because the lambda passed to `DraggableStop` looks
    // up `_onDrop` when it runs.
    _onDrop.Reset();
    ForceDraggableDrop();
    _data.reset();
    _info = nullptr;
    // Bindings now read an empty name, a count of 0 and a durability of -1.
    emit itemChanged();
}

QString UITrashpileItem::ItemName() const
{
    if (!_data)
        return {};
    return QString::fromLatin1(
        QMetaEnum::fromType<GameData::ItemSO::ItemType>().valueToKey(static_cast<int>(_data->Type)));
}

int UITrashpileItem::Count() const
{
    return _data ? _data->Count.Value() : 0;
}

float UITrashpileItem::Durability() const
{
    // -1 stands for no durability to show: no item, no configuration, or a kind of item that does
    // not wear.
    return _data && _info != nullptr && _info->HasDurability ? _data->Durabilty().Value() : -1.0F;
}

} // namespace tamzo::UI
