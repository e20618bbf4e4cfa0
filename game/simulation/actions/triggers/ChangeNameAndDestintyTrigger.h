#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/model/save/SlotSave.h"
#include "game/simulation/actions/triggers/OpenConfirmActionTrigger.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Gameplay {

/// Renames the character and rewrites its life story from the answers of two text dialogs.
class ChangeNameAndDestintyTrigger : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        tamzo::Gameplay::OpenConfirmActionTrigger* nameConfirmAction MEMBER _nameConfirmAction REQUIRED)
    Q_PROPERTY(
        tamzo::Gameplay::OpenConfirmActionTrigger* destinyConfirmAction MEMBER _destinyConfirmAction REQUIRED)

public:
    using Engine::Behaviour::Behaviour;

    /// Opens the name dialog.
    Q_INVOKABLE void Trigger();
    Q_INVOKABLE void UpdateName(const QString& name);
    Q_INVOKABLE void UpdateDestiny(const QString& destiny);

    Engine::Inject<Save::SlotSave> _slotSave {this, "slotSave"};

private:
    QPointer<OpenConfirmActionTrigger> _nameConfirmAction;
    QPointer<OpenConfirmActionTrigger> _destinyConfirmAction;
};

} // namespace tamzo::Gameplay
