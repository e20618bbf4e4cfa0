#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/model/save/SlotSave.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Gameplay {

class EventManager;

/// The home of what the story event's answers will do once they do something; for now it only knows the
/// character and the event panel.
class EventAnswers : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/activities/story/EventManager.h")
    Q_PROPERTY(tamzo::Gameplay::EventManager* eventManager MEMBER _eventManager REQUIRED)

public:
    using Behaviour::Behaviour;

    Engine::Inject<Save::SlotSave> _save {this, "save"};

private:
    QPointer<EventManager> _eventManager;
};

} // namespace tamzo::Gameplay
