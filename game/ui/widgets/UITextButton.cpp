/*
 * Passes the state to the base button first, then recolours the caption if two colours are given.
 */
#include "game/ui/widgets/UITextButton.h"

namespace tamzo::UI {

void UITextButton::SetInteractable(bool state)
{
    UIIconButton::SetInteractable(state);
    if (TextTmp && InteractableTextColors.size() >= 2)
        TextTmp->SetColor(InteractableTextColors[state ? 0 : 1]);
}

} // namespace tamzo::UI
