#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/model/save/SlotSave.h"

#include <QtQml/qqmlregistration.h>

namespace tamzo::MiniTriggers {

/// Moves the active slot's clock on by a number of minutes.
class AddTimeTrigger : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Engine::Behaviour::Behaviour;

    Q_INVOKABLE void Trigger(int minutes);

    Engine::Inject<Save::SlotSave> _save {this, "save"};
};

} // namespace tamzo::MiniTriggers
