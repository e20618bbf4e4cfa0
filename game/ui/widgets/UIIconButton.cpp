/*
 * Passes the state to the trigger and recolours the picture, unless fewer than two colours are
 * set.
 */
#include "game/ui/widgets/UIIconButton.h"

namespace tamzo::UI {

void UIIconButton::SetInteractable(bool state)
{
    if (EventTrigger)
        EventTrigger->SetInteractable(state);
    if (Image && InteractableColors.size() >= 2)
        Image->setProperty("color", InteractableColors[state ? 0 : 1]);
}

} // namespace tamzo::UI
