/*
 * Passes the application's pause and quit events to the save object, which gets its save manager
 * before either subscription.
 */
#include "app/bootstrap/SaveGameOnExitBehaviour.h"

namespace tamzo::GameBehaviour {

void SaveGameOnExitBehaviour::Start()
{
    _save._saveManager = _saveManager.get();
    _events->OnApplicationPause.Subscribe(*this, [this](bool paused) { _save.OnApplicationPause(paused); });
    _events->OnApplicationQuit.Subscribe(*this, [this] { _save.OnApplicationQuit(); });
}

} // namespace tamzo::GameBehaviour
