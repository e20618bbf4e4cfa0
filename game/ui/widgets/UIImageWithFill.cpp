/*
 * Forwards the picture to the shared sprite helper and the fill to the ring's drawer, moving its
 * end ratio without animation.
 */
#include "game/ui/widgets/UIImageWithFill.h"

#include "game/ui/widgets/Labels.h"

namespace tamzo::UI {

void UIImageWithFill::SetSprite(const QUrl& sprite)
{
    UI::SetSprite(_image, sprite);
}

void UIImageWithFill::SetFill(float fill)
{
    if (_uiLineDrawer)
        _uiLineDrawer->SetFill(fill, UILineDrawer::FillType::EndFill, ToColors(_durabilityColors), 0.0F);
}

} // namespace tamzo::UI
