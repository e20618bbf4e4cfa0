/*
 * Starts and ends one drag through the injected Draggable and signals each change of state. Its
 * own flag picks the branch: a start while idle arms the drag, either call while dragging ends it,
 * and a stop while idle does nothing.
 */
#include "game/simulation/actions/triggers/DraggableTrigger.h"

namespace tamzo::Gameplay {

void DraggableTrigger::Trigger(bool state)
{
    if (!Draggable)
        return;
    if (state && !_isBeingDragged) {
        Draggable->SetDraggable(
            _distance, Target, ClampRect, Clamp, Engine::Callback<>(this, [this] { emit draggableStart(); }));
        SetBeingDragged(true);
        return;
    }
    if (_isBeingDragged) {
        Draggable->DraggableStop(
            Engine::Callback<QPointF>(this, [this](QPointF position) { emit draggableDrop(position); }));
        SetBeingDragged(false);
    }
}

void DraggableTrigger::SetBeingDragged(bool state)
{
    if (_isBeingDragged == state)
        return;
    _isBeingDragged = state;
    emit isBeingDraggedChanged();
}

} // namespace tamzo::Gameplay
