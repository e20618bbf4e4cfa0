#include "framework/ui/ButtonEventTrigger.h"

#include <QMouseEvent>

namespace tamzo::UI {

ButtonEventTrigger::ButtonEventTrigger(QQuickItem* parent)
    : Widget(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

ButtonEventTrigger::~ButtonEventTrigger() = default;

const Engine::Subject<QString>& ButtonEventTrigger::PressSounds()
{
    static const Engine::Subject<QString> sounds;
    return sounds;
}

void ButtonEventTrigger::SetInteractable(bool interactable)
{
    if (interactable == _interactable)
        return;
    _interactable = interactable;
    if (!interactable)
        SetPressed(false);
    emit interactableChanged();
}

void ButtonEventTrigger::SetPressed(bool pressed)
{
    if (pressed == _pressed)
        return;
    _pressed = pressed;
    emit pressedChanged();
}

void ButtonEventTrigger::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!_interactable)
        return;
    SetPressed(true);
    if (!_pressSound.isEmpty())
        PressSounds().OnNext(_pressSound);
    emit pointerDownEvent();
}

void ButtonEventTrigger::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!_pressed)
        return;
    SetPressed(false);
    const bool inside = contains(event->position());
    emit pointerUpEvent();
    // The tap may close the panel this button is on, or destroy it: nothing of `this` after it.
    if (inside && _interactable)
        emit pointerClickEvent();
}

void ButtonEventTrigger::mouseUngrabEvent()
{
    if (!_pressed)
        return;
    SetPressed(false);
    emit pointerUpEvent();
}

void ButtonEventTrigger::touchUngrabEvent()
{
    mouseUngrabEvent();
}

} // namespace tamzo::UI
