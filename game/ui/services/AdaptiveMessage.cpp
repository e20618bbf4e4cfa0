/*
 * Shows the panel and sets the text first, then replays the listed animations, passing over
 * whatever is unset.
 */
#include "game/ui/services/AdaptiveMessage.h"

namespace tamzo::UI {

void AdaptiveMessage::Show(const QString& message)
{
    if (_panel)
        _panel->setVisible(true);
    if (_txtMessage)
        _txtMessage->SetText(message);
    for (auto* animation : _animations) {
        if (animation != nullptr)
            animation->Replay();
    }
}

} // namespace tamzo::UI
