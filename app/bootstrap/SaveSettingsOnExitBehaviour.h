#pragma once

#include "app/bootstrap/ApplicationEvents.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "framework/save/SaveManager.h"
#include "game/model/save/SaveSettingsOnExit.h"

namespace tamzo::GameBehaviour {

/// The global scene's `SaveSettingsOnExit`: saves the settings record when the application is paused or
/// quits, and not when it resumes.
class SaveSettingsOnExitBehaviour : public Engine::Behaviour
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SaveSettingsOnExit)

public:
    using Behaviour::Behaviour;

    Engine::Inject<Save::SaveManager> _saveManager {this, "saveManager"};
    Engine::Inject<ApplicationEvents> _events {this, "events"};

protected:
    void Start() override;

private:
    Save::SaveSettingsOnExit _save;
};

} // namespace tamzo::GameBehaviour
