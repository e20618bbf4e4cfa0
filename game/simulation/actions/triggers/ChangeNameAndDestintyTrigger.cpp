/*
 * Opens the name dialog and, through separate methods, writes a new name or destiny to the player
 * of the injected save. Without a save or player the text is dropped.
 */
#include "game/simulation/actions/triggers/ChangeNameAndDestintyTrigger.h"

namespace tamzo::Gameplay {

void ChangeNameAndDestintyTrigger::Trigger()
{
    if (_nameConfirmAction)
        _nameConfirmAction->Trigger(std::nullopt);
}

void ChangeNameAndDestintyTrigger::UpdateName(const QString& name)
{
    if (_slotSave && _slotSave->Player)
        _slotSave->Player->Name.Set(name.toStdString());
}

void ChangeNameAndDestintyTrigger::UpdateDestiny(const QString& destiny)
{
    if (_slotSave && _slotSave->Player)
        _slotSave->Player->Destiny.Set(destiny.toStdString());
}

} // namespace tamzo::Gameplay
