#pragma once

#include "app/bootstrap/ApplicationEvents.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "framework/save/SaveManager.h"
#include "game/model/save/SaveGameOnExit.h"

namespace tamzo::GameBehaviour {

/// The game scene's `SaveGameOnExit`: saves the slot being played when the application is paused or
/// quits, and not when it resumes.
class SaveGameOnExitBehaviour : public Engine::Behaviour
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SaveGameOnExit)

public:
    using Behaviour::Behaviour;

    Engine::Inject<Save::SaveManager> _saveManager {this, "saveManager"};
    Engine::Inject<ApplicationEvents> _events {this, "events"};

protected:
    void Start() override;

private:
    Save::SaveGameOnExit _save;
};

} // namespace tamzo::GameBehaviour
