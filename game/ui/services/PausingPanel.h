#pragma once

class QObject;

namespace tamzo::Animations {
class PanelAnimator;
}
namespace tamzo::Gameplay {
class PanelsHandler;
}

namespace tamzo::UI {

/// A panel that stops the game clock while it is up. Opening plays its animator (when it has one) and
/// pushes a stop onto the panels' stack; closing plays the animator back and pops the stop, `panel`
/// naming the caller in the warning about a pop with nothing pushed. Either step is left out where the
/// animator or the stack is missing.
void OpenPausing(Animations::PanelAnimator* animator, Gameplay::PanelsHandler* clock);
void ClosePausing(Animations::PanelAnimator* animator, Gameplay::PanelsHandler* clock, const QObject& panel);

} // namespace tamzo::UI
