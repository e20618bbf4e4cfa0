/*
 * Routes a text to one of two displays by its message type, logging a warning when the chosen
 * display is absent.
 */
#include "game/simulation/actions/triggers/ShowMessageTrigger.h"

#include "engine/core/Log.h"

namespace tamzo::Gameplay {

void ShowMessageTrigger::Trigger(MessageType type, const std::string& text)
{
    const QString message = QString::fromStdString(text);
    if (type == MessageType::Comment) {
        if (_characterComment)
            _characterComment->Show(message, COMMENT_SECONDS);
        else
            Engine::Log::Warning("ShowMessageTrigger: no speech bubble for a comment");
        return;
    }
    if (_adaptiveMessage)
        _adaptiveMessage->Show(message);
    else
        Engine::Log::Warning("ShowMessageTrigger: no message pop-up to show a message");
}

// The number is cast without a range check; one that is not Comment ends up as a pop-up message.
void ShowMessageTrigger::Trigger(int type, const QString& text)
{
    Trigger(static_cast<MessageType>(type), text.toStdString());
}

} // namespace tamzo::Gameplay
