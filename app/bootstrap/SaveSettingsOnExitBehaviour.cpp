/*
 * Passes pause and quit events to the object that saves the settings, giving it the save manager
 * before it subscribes.
 */
#include "app/bootstrap/SaveSettingsOnExitBehaviour.h"

namespace tamzo::GameBehaviour {

void SaveSettingsOnExitBehaviour::Start()
{
    _save._saveManager = _saveManager.get();
    _events->OnApplicationPause.Subscribe(*this, [this](bool paused) { _save.OnApplicationPause(paused); });
    _events->OnApplicationQuit.Subscribe(*this, [this] { _save.OnApplicationQuit(); });
}

} // namespace tamzo::GameBehaviour
