/*
 * Turns a text reference into localized text and hands it, with the message type, to the message
 * trigger. The text is looked up on each run, so a random variant can differ between runs. The
 * sequence goes on even when nothing could show the message.
 */
#include "game/simulation/actions/steps/ShowMessageConstructable.h"

#include "engine/core/Log.h"
#include "framework/localization/LocalizationManager.h"

namespace tamzo::Gameplay {

void ShowMessageConstructable::Build(GameTriggersConstructor* constructor, ShowMessageTrigger* messageTrigger,
    MessageType messageType, const QString& message, bool stringSplit)
{
    SetConstructor(constructor);
    _showMessageTrigger = messageTrigger;
    _messageType = messageType;
    _messageString = message;
    _stringSplit = stringSplit;
}

Engine::Task<bool> ShowMessageConstructable::Trigger()
{
    using Localization::LocalizationManager;
    const std::string reference = _messageString.toStdString();
    const std::string text = _stringSplit ? LocalizationManager::GetRandomStringBySpliting(reference)
                                          : LocalizationManager::GetString(reference);
    // Null when no trigger was set or it has been destroyed.
    if (_showMessageTrigger)
        _showMessageTrigger->Trigger(_messageType, text);
    else
        Engine::Log::Warning("ShowMessageConstructable: no message trigger to show " + reference);
    co_return true;
}

} // namespace tamzo::Gameplay
