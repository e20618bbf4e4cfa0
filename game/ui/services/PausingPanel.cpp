/*
 * Pairs a panel's animation with a 0 on the clock's stack, so calls to open and close must
 * balance.
 */
#include "game/ui/services/PausingPanel.h"

#include "game/model/world/PanelsHandler.h"
#include "game/ui/services/PanelAnimator.h"

namespace tamzo::UI {

void OpenPausing(Animations::PanelAnimator* animator, Gameplay::PanelsHandler* clock)
{
    if (animator != nullptr)
        animator->Open();
    if (clock != nullptr)
        clock->Add(0.0F);
}

void ClosePausing(Animations::PanelAnimator* animator, Gameplay::PanelsHandler* clock, const QObject& panel)
{
    if (animator != nullptr)
        animator->Close();
    // Popped at once, without waiting for the closing animation to end.
    if (clock != nullptr)
        clock->Pop(panel.objectName().toStdString());
}

} // namespace tamzo::UI
